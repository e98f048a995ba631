#!/usr/bin/python3
"""Screenshots of the browser edition for docs/images: the main window, the element picker open
over it with a short array, and an About window over the page. Taken in headless Chromium at
96 dpi from the built site, with real clicks, to be looked at beside the desktop ones.

Usage: take_screenshots.py SITE_DIR OUTPUT_DIR
"""

import sys
from pathlib import Path


sys.argv, args = sys.argv[:1], sys.argv[1:]
if len(args) != 2:
    sys.exit(__doc__)
import page_walk  # noqa: E402  (its server, browser and helpers)

page_walk.SITE = Path(args[0]).resolve()
out = Path(args[1])


class Screenshots(page_walk.PageTest):
    def runTest(self):
        main = self.windows("TForm3")[0]
        main.screenshot(str(out / "web-main-window.png"))

        self.light("A", "B", "G", "E", "D")
        self.wait_for(lambda: self.value("Edit2") == "0b11011010", "the 2 did not light")
        self.control("Button2").click()
        picker = self.windows("TForm1")[-1]
        cathode = self.control("Image1", window=picker)
        for column in (40, 100, 170, 230):
            self.click_at(cathode, column, 18)
        main.screenshot(str(out / "web-element-picker.png"))
        self.control("Button1", window=picker).click()

        self.driver.set_window_size(780, 640)
        self.open(self.origin + "/index.html")
        self.control("Image2").click()
        self.driver.save_screenshot(str(out / "web-about-window.png"))


if __name__ == "__main__":
    suite = page_walk.unittest.TestSuite([Screenshots()])
    ok = page_walk.unittest.TextTestRunner(verbosity=2).run(suite).wasSuccessful()
    sys.exit(0 if ok else 1)
