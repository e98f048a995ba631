#!/usr/bin/python3
"""The browser edition end to end: the built site served on localhost and driven in Debian's
headless Chromium through WebDriver, with real pointer and key input.

Usage: page_walk.py SITE_DIR [unittest arguments]
"""

import functools
import http.server
import json
import os
import sys
import threading
import time
import unittest
from pathlib import Path

from selenium import webdriver
from selenium.common.exceptions import TimeoutException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

SITE = Path(sys.argv[1]).resolve() if len(sys.argv) > 1 else None

# The code boxes in the order cathode A7 binary/hex, cathode A0 binary/hex, anode the same.
CODE_BOXES = ["Edit2", "Edit6", "Edit4", "Edit8", "Edit3", "Edit7", "Edit5", "Edit9"]

# Points inside each segment's hit area on the digit picture (Image1 coordinates).
SEGMENT_POINTS = {
    "A": (76, 16), "B": (112, 50), "C": (101, 126), "D": (56, 162),
    "E": (25, 127), "F": (37, 50), "G": (66, 88), "H": (117, 160),
}


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


class NoStoreHandler(QuietHandler):
    """Every answer is fetched again at every visit, as at a first visit."""

    def end_headers(self):
        self.send_header("Cache-Control", "no-store")
        super().end_headers()


def serve(folder, handler_class=QuietHandler):
    handler = functools.partial(handler_class, directory=str(folder))
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def chromium(logs=True):
    """Headless Chromium; with logs, its network and console logs are kept for the checks."""
    options = webdriver.ChromeOptions()
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--window-size=1000,720",
                     "--force-device-scale-factor=1", "--disable-extensions",
                     "--no-first-run", "--disable-background-networking",
                     "--disable-component-update", "--disable-default-apps", "--disable-sync"):
        options.add_argument(argument)
    if logs:
        options.set_capability("goog:loggingPrefs", {"performance": "ALL", "browser": "ALL"})
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


class PageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = serve(SITE)
        cls.origin = f"http://127.0.0.1:{cls.server.server_address[1]}"
        cls.driver = chromium()
        cls.driver.set_script_timeout(120)

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        cls.server.shutdown()

    def setUp(self):
        self.open(self.origin + "/index.html")

    def open(self, url):
        self.driver.get(url)
        self.wait_for(lambda: self.driver.execute_script("return document.body.dataset.ready") == "true",
                      "the main window did not start")

    def wait_for(self, condition, message, timeout=10):
        try:
            WebDriverWait(self.driver, timeout, poll_frequency=0.02).until(lambda _: condition())
        except TimeoutException:
            self.fail(message)

    # Elements by window and name; windows opened later come later.
    def windows(self, cls):
        return self.driver.find_elements(By.CSS_SELECTOR, f'.window[data-window="{cls}"]')

    def control(self, name, window=None, cls="TForm3"):
        window = window or self.windows(cls)[-1]
        return window.find_element(By.CSS_SELECTOR, f'[data-name="{name}"]')

    def value(self, name, **where):
        el = self.control(name, **where)
        return self.driver.execute_script(
            "const e = arguments[0]; return 'value' in e ? e.value : e.textContent;", el)

    def shown(self, el):
        return self.driver.execute_script("return arguments[0].getClientRects().length > 0", el)

    def click_at(self, el, x, y):
        """A left click at (x, y) of el's own coordinates, through the page's hit test."""
        rect = el.rect
        ActionChains(self.driver).move_to_element_with_offset(
            el, x - int(rect["width"] // 2), y - int(rect["height"] // 2)).click().perform()

    def codes(self):
        return [self.value(name) for name in CODE_BOXES]

    def light(self, *segments):
        digit = self.control("Image1")
        for s in segments:
            self.click_at(digit, *SEGMENT_POINTS[s])

    def lines(self, name):
        text = self.value(name)
        lines = text.split("\n")
        return lines[:-1] if lines and lines[-1] == "" else lines

    def requested_urls(self):
        """Every address the page asked for since the performance log was last read."""
        urls = []
        for entry in self.driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            if message["method"] == "Network.requestWillBeSent":
                urls.append(message["params"]["request"]["url"])
        return urls

    def error_boxes(self):
        return self.driver.find_elements(By.CSS_SELECTOR, ".error-box")


class SegmentCodes(PageTest):
    CASES = [
        (("B", "C"), ["0b01100000", "0x60", "0b00000110", "0x06",
                      "0b10011111", "0x9F", "0b11111001", "0xF9"]),
        (("H",), ["0b00000001", "0x01", "0b10000000", "0x80",
                  "0b11111110", "0xFE", "0b01111111", "0x7F"]),
        (tuple("ABCDEFGH"), ["0b11111111", "0xFF", "0b11111111", "0xFF",
                             "0b00000000", "0x00", "0b00000000", "0x00"]),
    ]

    def test_clicks_on_the_digit_give_the_eight_codes(self):
        for segments, expected in self.CASES:
            with self.subTest(segments=segments):
                self.setUp()
                self.light(*segments)
                self.wait_for(lambda: self.codes() == expected,
                              f"codes {self.codes()} instead of {expected}")
                for letter in "ABCDEFGH":
                    self.assertEqual(self.shown(self.control(letter)), letter in segments, letter)
                self.assertEqual(self.error_boxes(), [])

    def test_a_click_on_a_lit_segment_darkens_it(self):
        self.light("B", "C")
        self.wait_for(lambda: self.value("Edit2") == "0b01100000", "B and C did not light")
        lit_b = self.control("B")
        self.click_at(lit_b, 16, 38)
        self.wait_for(lambda: self.value("Edit2") == "0b00100000", "B stayed lit")
        self.assertFalse(self.shown(lit_b))
        self.assertTrue(self.shown(self.control("C")))

    def test_right_click_lights_nothing(self):
        digit = self.control("Image1")
        rect = digit.rect
        x, y = SEGMENT_POINTS["A"]
        ActionChains(self.driver).move_to_element_with_offset(
            digit, x - int(rect["width"] // 2), y - int(rect["height"] // 2)).context_click().perform()
        time.sleep(0.3)  # two refresh periods: a refresh would have come by now
        self.assertFalse(self.shown(self.control("A")))
        self.assertEqual(self.value("Edit2"), "0b00000000")


class ElementPicker(PageTest):
    def open_picker(self):
        self.control("Button2").click()
        self.wait_for(lambda: len(self.windows("TForm1")) > 0, "no picker opened")
        return self.windows("TForm1")[-1]

    def test_mixed_elements_with_the_comma_step(self):
        self.light("B", "C")
        self.wait_for(lambda: self.value("Edit2") == "0b01100000", "B and C did not light")
        picker = self.open_picker()
        self.assertFalse(self.control("Button2").is_enabled())
        self.assertTrue(self.control("Memo3").is_enabled())
        cathode = self.control("Image1", window=picker)
        anode = self.control("Image2", window=picker)
        self.click_at(cathode, 40, 18)   # field 1: Edit2
        self.click_at(cathode, 100, 18)  # field 2: Edit6
        self.click_at(anode, 230, 18)    # field 4: Edit9
        self.assertEqual(self.lines("Memo3"), [
            "flash char buf[ ] = {", "0b01100000,      // 0", "0x60      ,// 1",
            "0xF9       // 2", "};"])
        self.assertTrue(self.control("Button4").is_enabled())

        self.control("Button1", window=picker).click()  # Отмена
        self.assertFalse(self.shown(picker))
        self.assertTrue(self.control("Button2").is_enabled())

        self.control("Button4").click()
        self.assertEqual(self.value("Memo3"), "")
        self.assertFalse(self.control("Button4").is_enabled())

    def test_a_click_in_a_gap_appends_nothing(self):
        picker = self.open_picker()
        cathode = self.control("Image1", window=picker)
        self.click_at(cathode, 40, 18)
        self.click_at(cathode, 87, 18)  # the gap between fields 1 and 2
        self.assertEqual(self.lines("Memo3"), [
            "flash char buf[ ] = {", "0b00000000       // 0", "};"])

    def test_enter_on_cancel_closes_the_picker_and_ends_the_array(self):
        picker = self.open_picker()
        self.click_at(self.control("Image1", window=picker), 40, 18)
        ActionChains(self.driver).send_keys(Keys.TAB).perform()  # round its one control
        self.assertEqual(self.driver.execute_script("return document.activeElement"),
                         self.control("Button1", window=picker))
        ActionChains(self.driver).send_keys(Keys.ENTER).perform()
        self.assertFalse(self.shown(picker))
        self.control("Button2").click()  # a new picker, a new array below the first
        self.click_at(self.control("Image2", window=self.windows("TForm1")[-1]), 40, 18)
        self.assertEqual(self.lines("Memo3"), [
            "flash char buf[ ] = {", "0b00000000       // 0", "};",
            "flash char buf[ ] = {", "0b11111111       // 0", "};"])

    def test_the_picker_follows_the_main_window(self):
        picker = self.open_picker()
        main = self.windows("TForm3")[0]

        def offset():
            m, p = main.rect, picker.rect
            return (round(p["x"] - m["x"]), round(p["y"] - m["y"]))

        self.assertEqual(offset(), (205, 70))
        before = main.rect
        title = main.find_element(By.CSS_SELECTOR, ".title-bar")
        ActionChains(self.driver).click_and_hold(title).move_by_offset(-60, 45).release().perform()
        after = main.rect
        self.assertEqual((round(after["x"] - before["x"]), round(after["y"] - before["y"])), (-60, 45))
        self.wait_for(lambda: offset() == (205, 70), f"the picker stayed behind at {offset()}")


class Inverters(PageTest):
    def test_the_number_inverter(self):
        entry = self.control("Edit1")
        entry.send_keys("10100101")
        self.control("Button1").click()
        self.assertEqual((self.value("Label4"), self.value("Label3"), self.value("Edit1")),
                         ("0b01011010", "0b10100101", "0b01011010"))

    def test_the_array_inverter(self):
        memo1 = self.control("Memo1")
        memo1.click()  # clears the instructions
        self.assertEqual(self.value("Memo1"), "")
        memo1.send_keys("01100110" + Keys.ENTER + "0b10101010, // 1")
        self.control("Memo2").click()
        self.assertEqual(self.lines("Memo2"), [
            "0b10011001", "0b01010101, // 1", "", "Количество", "           элементов: 2"])


class Keyboard(PageTest):
    def focused(self):
        return self.driver.execute_script("return document.activeElement.dataset.name || ''")

    def test_tab_goes_round_the_main_window(self):
        self.assertEqual(self.focused(), "Edit1")
        order = []
        for _ in range(14):
            ActionChains(self.driver).send_keys(Keys.TAB).perform()
            order.append(self.focused())
        # Button4 and Memo3 are disabled at start: skipped.
        self.assertEqual(order, ["Button1", "Memo1", "Memo2", "Edit2", "Edit3", "Edit4", "Edit5",
                                 "Edit6", "Edit7", "Edit8", "Edit9", "Button2", "Edit1",
                                 "Button1"])
        ActionChains(self.driver).key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(Keys.SHIFT).perform()
        self.assertEqual(self.focused(), "Edit1")

    def test_enter_clicks_a_button_and_does_nothing_in_an_edit_box(self):
        entry = self.control("Edit1")
        entry.send_keys("11110000" + Keys.ENTER)
        self.assertEqual(self.value("Label3"), "0b00000000")  # Enter in the box: nothing
        self.assertEqual(self.value("Edit1"), "11110000")
        ActionChains(self.driver).send_keys(Keys.TAB, Keys.ENTER).perform()
        self.assertEqual(self.value("Label3"), "0b11110000")
        self.assertEqual(self.value("Edit1"), "0b00001111")
        ActionChains(self.driver).send_keys(Keys.SPACE).perform()
        self.assertEqual(self.value("Edit1"), "0b11110000")


class AboutWindows(PageTest):
    def test_one_more_at_every_click_above_the_rest(self):
        thumbnail = self.control("Image2")
        thumbnail.click()
        thumbnail.click()
        abouts = self.windows("TForm2")
        self.assertEqual(len(abouts), 2)
        layer = [int(a.value_of_css_property("z-index")) for a in abouts]
        self.assertGreater(layer[1], layer[0])
        # The second lies exactly over the first: the pointer reaches the top one.
        on_top = self.driver.execute_script(
            "const r = arguments[0].getBoundingClientRect();"
            "return document.elementFromPoint(r.left + 20, r.top + 10).closest('.window');",
            abouts[0])
        self.assertEqual(on_top, abouts[1])
        self.assertEqual(self.value("Label1", window=abouts[1]), "Тамрик V1.0")

        self.control("Button1", window=abouts[1]).click()
        self.assertFalse(self.shown(abouts[1]))
        self.assertTrue(self.shown(abouts[0]))
        abouts[0].find_element(By.CSS_SELECTOR, ".title-bar .close").click()
        self.assertFalse(self.shown(abouts[0]))
        thumbnail.click()
        self.assertEqual(len(self.windows("TForm2")), 3)

    def test_the_address_opens_a_mail_link(self):
        self.driver.execute_script(
            "window.opened = []; Tamrik.openExternal = (link) => window.opened.push(link);")
        self.control("Image2").click()
        self.control("Label3", cls="TForm2").click()
        self.assertEqual(self.driver.execute_script("return window.opened"),
                         ["mailto:support@example.org"])


class Failures(PageTest):
    def test_an_exception_shows_the_error_box_and_the_page_goes_on(self):
        # A handler name the program does not know: the C++ side throws.
        self.driver.execute_script(
            "setTimeout(() => Tamrik.program.mainEvent('NoSuchHandler', 0, 0), 0);")
        self.wait_for(lambda: len(self.error_boxes()) == 1, "no error box")
        box = self.error_boxes()[0]
        self.assertEqual(box.find_element(By.CSS_SELECTOR, ".title").text, "tamrik")
        self.assertEqual(box.find_element(By.CSS_SELECTOR, ".message").text, "no handler NoSuchHandler")
        ActionChains(self.driver).send_keys(Keys.ENTER).perform()
        self.assertEqual(self.error_boxes(), [])
        self.light("A")
        self.wait_for(lambda: self.value("Edit2") == "0b10000000", "the page stopped")

    def test_a_failure_at_every_tick_shows_one_box(self):
        self.driver.execute_script(
            "const id = setInterval(() => Tamrik.program.mainEvent('NoSuchHandler', 0, 0), 1);"
            "setTimeout(() => clearInterval(id), 200);")
        time.sleep(0.4)
        self.assertEqual(len(self.error_boxes()), 1)
        self.error_boxes()[0].find_element(By.CSS_SELECTOR, "button:not(.close)").click()
        self.assertEqual(self.error_boxes(), [])
        self.light("A")
        self.wait_for(lambda: self.value("Edit2") == "0b10000000", "the page stopped")


class BadInput(PageTest):
    def insert(self, el, text):
        """Text as an input method puts it in: at the caret of the focused box, in one step."""
        el.click()
        self.driver.execute_cdp_cmd("Input.insertText", {"text": text})

    def paste(self, el, text):
        """Text through the clipboard and Ctrl+V, as the user pastes it."""
        self.driver.execute_cdp_cmd("Browser.grantPermissions", {
            "origin": self.origin, "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        failure = self.driver.execute_async_script(
            "navigator.clipboard.writeText(arguments[0])"
            ".then(() => arguments[1](null), (e) => arguments[1](String(e)));", text)
        self.assertIsNone(failure)
        el.click()
        ActionChains(self.driver).key_down(Keys.CONTROL).send_keys("v").key_up(Keys.CONTROL).perform()

    def timed_click(self, el):
        started = time.monotonic()
        el.click()
        return time.monotonic() - started

    def test_a_ten_megabyte_paste_into_the_array_inverter(self):
        line = "0b01100110, // 0\n"
        count = 10 * 1024 * 1024 // len(line)
        self.paste(self.control("Memo1"), line * count)
        self.assertEqual(self.driver.execute_script(
            "return document.querySelector('[data-name=Memo1]').value.length"), len(line) * count)
        seconds = self.timed_click(self.control("Memo2"))
        result = self.driver.execute_script(
            "const t = document.querySelector('[data-name=Memo2]').value;"
            "const lines = t.split('\\n');"
            "return [lines.length, lines[0], lines[lines.length - 2], lines[lines.length - 1]];")
        self.assertEqual(result, [count + 3, "0b10011001, // 0", "Количество",
                                  f"           элементов: {count}"])
        print(f"\n  10 MB array inverter press: {seconds:.2f} s", file=sys.stderr)

    def test_strange_characters_pass_through(self):
        cases = [
            # (typed into the number box, shown as entered, the inverse)
            # seven characters (nine UTF-16 units): bare digits, the emoji dropped
            ("1😀01😀01", "0b1😀01😀01", "0b01010"),
            # a prefix, then digits among control characters and an emoji
            ("0b\u0000\u001b1111😀0000", "0b\u0000\u001b1111😀0000", "0b00001111"),
            ("\u00071\u0007", "0b\u00071\u0007", "0b0"),
        ]
        for typed, entered, inverse in cases:
            with self.subTest(typed=typed):
                self.setUp()
                self.insert(self.control("Edit1"), typed)
                self.assertEqual(self.value("Edit1"), typed)
                self.control("Button1").click()
                self.assertEqual((self.value("Label3"), self.value("Label4")), (entered, inverse))
        self.assertEqual(self.error_boxes(), [])

    def test_a_million_character_line(self):
        line = "0b" + "10" * 500_000
        self.paste(self.control("Edit1"), line)
        seconds = self.timed_click(self.control("Button1"))
        self.assertEqual(self.value("Label3"), line)
        inverse = self.value("Edit1")
        self.assertEqual(len(inverse), len(line))
        self.assertTrue(inverse.startswith("0b0101"))
        self.paste(self.control("Memo1"), line + "\n" + line)
        self.control("Memo2").click()
        out = self.lines("Memo2")
        self.assertEqual(out[2:], ["", "Количество", "           элементов: 2"])
        self.assertEqual(out[0], out[1])
        self.assertEqual(len(out[0]), len(line))
        self.assertNotEqual(out[0], line)
        print(f"\n  million-character number press: {seconds:.2f} s", file=sys.stderr)


class Site(PageTest):
    def test_nothing_is_requested_from_another_origin(self):
        self.driver.get_log("performance")  # what earlier tests left
        self.open(self.origin + "/index.html")
        self.light("A")
        self.control("Button2").click()
        self.control("Image2").click()
        time.sleep(0.5)  # pictures of the new windows
        urls = self.requested_urls()
        self.assertIn(self.origin + "/tamrik.js", urls)
        self.assertIn(self.origin + "/fonts/tahoma.ttf", urls)
        self.assertIn(self.origin + "/pictures/about_photo.jpg", urls)
        foreign = [u for u in urls if not (u.startswith(self.origin + "/") or u.startswith("data:"))]
        self.assertEqual(foreign, [])

    def test_high_density_screens_get_the_larger_digit(self):
        for scale, picture in ((1, "/pictures/digit/Image1.png"), (2, "/pictures/digit/Image1@2x.png")):
            with self.subTest(scale=scale):
                self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                    "width": 1000, "height": 600, "deviceScaleFactor": scale, "mobile": False})
                try:
                    self.open(self.origin + "/index.html")
                    self.light("B")
                    self.wait_for(lambda: self.shown(self.control("B")), "B did not light")
                    sources = [self.driver.execute_script("return arguments[0].currentSrc", self.control(n))
                               for n in ("Image1", "B")]
                finally:
                    self.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
                self.assertEqual(sources, [self.origin + picture,
                                           self.origin + picture.replace("Image1", "B")])

    def test_the_page_works_from_the_disk(self):
        self.open((SITE / "index.html").as_uri())
        self.light("G")
        self.wait_for(lambda: self.value("Edit2") == "0b00000010", "no codes from file://")
        fonts = self.driver.execute_script(
            "return [...document.fonts].filter(f => f.status === 'loaded').map(f => f.family)")
        self.assertIn("Times New Roman", [f.strip('"') for f in fonts])


if __name__ == "__main__":
    if SITE is None or not (SITE / "index.html").exists():
        sys.exit(__doc__)
    unittest.main(argv=[sys.argv[0]] + sys.argv[2:], verbosity=2)
