#!/usr/bin/python3
"""Screenshots of the browser edition for docs/images: the main window, the element picker open
over it with a short array, an About window over the page, and the table workbench with a
published table identified and drawn, wide and on a phone's width. Taken in headless Chromium at
96 dpi from the built site, with real clicks, to be looked at beside the desktop ones.

Usage: take_screenshots.py SITE_DIR OUTPUT_DIR
"""

import sys
from pathlib import Path

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import Select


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

        self.driver.set_window_size(1000, 900)
        self.open(self.origin + "/index.html")
        self.workbench_with_a_table()
        self.driver.execute_script("document.getElementById('wb-result').scrollIntoView()")
        self.driver.save_screenshot(str(out / "web-workbench.png"))

        self.driver.set_window_size(400, 800)
        self.open(self.origin + "/index.html")
        self.workbench_with_a_table()
        Select(self.driver.find_element(By.ID, "wb-command")).select_by_value("font")
        Select(self.driver.find_element(By.ID, "wb-font-display")).select_by_visible_text("16")
        self.wait_for(lambda: len(self.driver.find_elements(By.CSS_SELECTOR, "#wb-picker-boxes input")) == 17,
                      "the picker did not show 16 segments")
        digit = self.driver.find_element(By.ID, "wb-picker-digit")
        for name in ("A1", "A2", "K", "L", "D1", "D2"):
            ActionChains(self.driver).scroll_to_element(digit).perform()
            count = len(digit.find_elements(By.CSS_SELECTOR, "path.on"))
            digit.find_element(By.CSS_SELECTOR, f'path[data-segment="{name}"]').click()
            self.wait_for(lambda: len(digit.find_elements(By.CSS_SELECTOR, "path.on")) > count, "no segment lit")
        self.driver.execute_script("document.getElementById('wb-picker').scrollIntoView()")
        self.driver.save_screenshot(str(out / "web-workbench-narrow.png"))

    def workbench_with_a_table(self):
        ActionChains(self.driver).scroll_to_element(self.driver.find_element(By.ID, "wb-title")).perform()
        self.wait_for(lambda: self.driver.execute_script("return document.body.dataset.workbench") == "ready",
                      "the workbench did not start", timeout=30)
        fixture = Path(__file__).resolve().parents[1] / "tables" / "fixtures" / "led_segment_ascii_14_hex.h"
        self.driver.find_element(By.ID, "wb-file").send_keys(str(fixture))
        self.wait_for(lambda: self.driver.execute_script(
            "return document.getElementById('wb-input').value.length") > 0, "the file was not read")
        self.driver.find_element(By.ID, "wb-run").click()
        self.wait_for(lambda: self.driver.execute_script("return document.body.dataset.workbenchRuns") == "1",
                      "the run did not end", timeout=60)


if __name__ == "__main__":
    suite = page_walk.unittest.TestSuite([Screenshots()])
    ok = page_walk.unittest.TextTestRunner(verbosity=2).run(suite).wasSuccessful()
    sys.exit(0 if ok else 1)
