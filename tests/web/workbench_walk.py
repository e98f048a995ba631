#!/usr/bin/python3
"""The table workbench end to end in headless Chromium, with real pointer and key input, every
output compared with the native tamrik-cli's for the same arguments and input.

Usage: workbench_walk.py SITE_DIR TAMRIK_CLI FIXTURES_DIR [unittest arguments]
"""

import json
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.argv, args = sys.argv[:1], sys.argv[1:]
if len(args) < 3:
    sys.exit(__doc__)
sys.argv += args[3:]
import page_walk  # noqa: E402  (its server, browser and helpers)
from selenium.webdriver.common.action_chains import ActionChains  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402
from selenium.webdriver.support.ui import Select  # noqa: E402

page_walk.SITE = Path(args[0]).resolve()
CLI = Path(args[1])
FIXTURES = Path(args[2])
if not CLI.is_file():
    sys.exit(f"the native tamrik-cli is missing at {CLI}: build it first "
             "(cmake --preset ci && cmake --build --preset ci --target tamrik-cli)")

# Two published tables in one file: SevSeg's digits and the 7-segment ASCII font.
TWO_TABLES = (FIXTURES / "sevseg.h").read_text() + (FIXTURES / "led_segment_ascii_hex.h").read_text()


class WorkbenchTest(page_walk.PageTest):
    insert = page_walk.BadInput.insert
    paste = page_walk.BadInput.paste

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.downloads = tempfile.TemporaryDirectory()
        cls.driver.execute_cdp_cmd("Browser.setDownloadBehavior", {
            "behavior": "allow", "downloadPath": cls.downloads.name})

    @classmethod
    def tearDownClass(cls):
        super().tearDownClass()
        cls.downloads.cleanup()

    def setUp(self):
        super().setUp()
        # Scrolled to with the wheel, as a visitor finds it: that loads it.
        ActionChains(self.driver).scroll_to_element(self.el("wb-title")).perform()
        self.wait_for(lambda: self.driver.execute_script("return document.body.dataset.workbench") == "ready",
                      "the workbench did not start", timeout=30)

    def el(self, id):
        return self.driver.find_element(By.ID, id)

    def options(self):
        return self.driver.find_element(By.CSS_SELECTOR, ".wb-options:not([hidden])")

    def option(self, name):
        return self.options().find_element(By.CSS_SELECTOR, f'[data-option="{name}"]')

    def choose(self, el, text):
        ActionChains(self.driver).scroll_to_element(el).perform()
        Select(el).select_by_visible_text(text)

    def type_into(self, el, text):
        ActionChains(self.driver).scroll_to_element(el).perform()
        el.click()
        el.send_keys(Keys.CONTROL, "a")
        el.send_keys(Keys.DELETE)
        if text:
            el.send_keys(text)

    def runs(self):
        return int(self.driver.execute_script("return document.body.dataset.workbenchRuns || 0"))

    def run_command(self, timeout=10):
        before = self.runs()
        run = self.el("wb-run")
        ActionChains(self.driver).scroll_to_element(run).perform()
        run.click()
        self.wait_for(lambda: self.runs() > before, "the run did not end", timeout=timeout)
        arguments = json.loads(self.el("wb-output").get_attribute("data-arguments") or "[]")
        return arguments, self.driver.execute_script("return document.getElementById('wb-output').value")

    def native(self, arguments, stdin):
        done = subprocess.run([str(CLI), *arguments], input=stdin.encode(), capture_output=True, timeout=120)
        return done.returncode, done.stdout.decode(), done.stderr.decode()

    def assert_as_native(self, arguments, stdin, out):
        code, native_out, native_err = self.native(arguments, stdin)
        self.assertEqual(out, native_out, f"tamrik-cli {arguments}")
        self.assertEqual(self.el("wb-output").get_attribute("data-code"), str(code))
        return native_err

    def choose_file(self, text):
        with tempfile.NamedTemporaryFile("w", suffix=".h", delete=False) as f:
            f.write(text)
        self.el("wb-file").send_keys(f.name)
        self.wait_for(lambda: self.driver.execute_script(
            "return document.getElementById('wb-input').value.length") == len(text), "the file was not read")

    def lit_segments(self, picture):
        # Read in one step: the picker draws its digit anew at every change.
        return self.driver.execute_script(
            "return [...arguments[0].querySelectorAll('path.on')].map((p) => p.dataset.segment)", picture)

    def tables_drawn(self):
        return {t.find_element(By.TAG_NAME, "h3").text.split(":")[0]: t.find_elements(By.CSS_SELECTOR, "svg.glyph")
                for t in self.el("wb-pictures").find_elements(By.CSS_SELECTOR, ".wb-table")}


class Tables(WorkbenchTest):
    def test_two_published_tables_identified_converted_and_drawn(self):
        self.choose_file(TWO_TABLES)
        self.choose(self.option("--display"), "7")
        arguments, out = self.run_command()
        self.assertEqual(arguments, ["identify", "--display", "7"])
        self.assert_as_native(arguments, TWO_TABLES, out)
        self.assertIn("digitCodeMap (line 58):\nbits 7-0: HGFEDCBA (a0, tm1637), common cathode", out)
        self.assertIn("SevenSegmentASCII (line 154):", out)
        self.assertIn("line 71: B00000000 is ' ', expected 'b' here", out)
        drawn = self.tables_drawn()
        self.assertEqual({name: len(p) for name, p in drawn.items()},
                         {"digitCodeMap (line 58)": 18, "SevenSegmentASCII (line 154)": 96})
        # B00111111 on a0 is the 0, B00000110 the 1.
        self.assertEqual(self.lit_segments(drawn["digitCodeMap (line 58)"][0]), list("ABCDEF"))
        self.assertEqual(self.lit_segments(drawn["digitCodeMap (line 58)"][1]), list("BC"))

        self.choose(self.el("wb-command"), "convert: the tables for another wiring, polarity or orientation")
        self.choose(self.option("--display"), "7")
        self.type_into(self.option("--to"), "a7")
        self.type_into(self.option("--table"), "digitCodeMap")
        self.option("--mirror").send_keys(Keys.SPACE)
        arguments, out = self.run_command()
        self.assertEqual(arguments, ["convert", "--display", "7", "--from", "auto", "--to", "a7",
                                     "--mirror", "--table", "digitCodeMap"])
        err = self.assert_as_native(arguments, TWO_TABLES, out)
        self.assertIn(err.strip(), self.el("wb-status").text)
        before, after = TWO_TABLES.split("\n"), out.split("\n")
        changed = [i + 1 for i, (a, b) in enumerate(zip(before, after)) if a != b]
        self.assertEqual((len(before), changed[0], changed[-1]), (len(after), 60, 77))
        # The 1 (B C) seen in a mirror lights F and E; a7 puts A in bit 7.
        self.assertIn("B00001100", after[60])
        drawn = self.tables_drawn()
        self.assertEqual(self.lit_segments(drawn["digitCodeMap (line 58)"][1]), list("EF"))
        self.assertEqual(len(drawn["SevenSegmentASCII (line 154)"]), 96)

    def test_a_fourteen_segment_font_with_a_drawn_glyph_downloaded_and_copied(self):
        self.choose(self.el("wb-command"), "font: a C array of characters from text")
        self.choose(self.el("wb-font-display"), "14")
        self.wait_for(lambda: len(self.driver.find_elements(By.CSS_SELECTOR, "#wb-picker-boxes input")) == 15,
                      "the picker did not show the 14 segments and the point")
        digit = self.el("wb-picker-digit")
        ActionChains(self.driver).scroll_to_element(digit).perform()
        lit = []
        for name in ("A", "G1", "G2", "M"):
            # Each click draws the digit anew: its segments are found again after it.
            digit.find_element(By.CSS_SELECTOR, f'path[data-segment="{name}"]').click()
            lit.append(name)
            self.wait_for(lambda: self.lit_segments(digit) == lit, f"the click did not light {name}")
        # The same by keyboard: the box of M ticked off again with the space bar.
        self.el("wb-picker-boxes").find_element(By.CSS_SELECTOR, 'input[data-segment="M"]').send_keys(Keys.SPACE)
        self.wait_for(lambda: self.lit_segments(digit) == ["A", "G1", "G2"], "the space bar did not darken M")
        self.type_into(self.el("wb-picker-char"), "x")
        self.el("wb-picker-add").send_keys(Keys.ENTER)
        self.assertEqual(self.el("wb-font-glyphs").get_attribute("value"), "x=A G1 G2\n")
        self.type_into(self.el("wb-chars"), "-A1x.")
        self.choose(self.el("wb-format"), "hex")
        self.type_into(self.el("wb-name"), "alpha")
        arguments, out = self.run_command()
        self.assertEqual(arguments, ["font", "--display", "14", "--format", "hex", "--dialect", "flash",
                                     "--name", "alpha", "--glyph", "x=A G1 G2", "--", "-A1x."])
        self.assert_as_native(arguments, "", out)
        self.assertIn("alpha[ ] = {", out)
        self.assertEqual(self.lit_segments(self.tables_drawn()["alpha (line 1)"][3]), ["A", "G1", "G2", "DP"])

        self.el("wb-download").click()
        saved = Path(self.downloads.name) / "font.c"
        self.wait_for(saved.exists, "nothing was downloaded")
        self.wait_for(lambda: saved.read_text() == out, "the download is not the output")

        self.driver.execute_cdp_cmd("Browser.grantPermissions", {
            "origin": self.origin, "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        self.el("wb-copy").click()
        self.wait_for(lambda: self.el("wb-status").text == "Copied.", "the output was not copied")
        self.assertEqual(self.driver.execute_async_script(
            "navigator.clipboard.readText().then(arguments[0], (e) => arguments[0](String(e)));"), out)

    def test_a_font_header_downloaded_under_its_array_name(self):
        self.choose(self.el("wb-command"), "font: a C array of characters from text")
        self.type_into(self.el("wb-chars"), "0123456789")
        self.choose(self.el("wb-dialect"), "progmem")
        self.type_into(self.el("wb-name"), "digits")
        self.el("wb-header").send_keys(Keys.SPACE)
        arguments, out = self.run_command()
        self.assertEqual(arguments, ["font", "--display", "7", "--format", "bin", "--dialect", "progmem", "--name", "digits",
                                     "--header", "--", "0123456789"])
        self.assert_as_native(arguments, "", out)
        self.assertTrue(out.startswith("#ifndef TAMRIK_DIGITS_H\n"), out)
        self.el("wb-download").click()
        saved = Path(self.downloads.name) / "digits.h"
        self.wait_for(saved.exists, "the header was not downloaded as digits.h")
        self.wait_for(lambda: saved.read_text() == out, "the download is not the output")

    def test_from_the_disk_it_runs_on_the_page(self):
        self.open(page_walk.SITE.joinpath("index.html").as_uri())
        ActionChains(self.driver).scroll_to_element(self.el("wb-title")).perform()
        self.wait_for(lambda: self.driver.execute_script("return document.body.dataset.workbench") == "ready",
                      "the workbench did not start from file://", timeout=30)
        self.assertEqual(self.el("workbench").get_attribute("data-runs"), "page")
        text = "uint8_t seg[] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};\n"
        self.insert(self.el("wb-input"), text)
        arguments, out = self.run_command()
        self.assert_as_native(arguments, text, out)
        self.assertEqual(len(self.tables_drawn()["seg (line 1)"]), 10)

    def test_the_commands_own_error_line(self):
        cases = [
            # (command, control, value, input)
            ("convert: the tables for another wiring, polarity or orientation", "--to", "abc", TWO_TABLES),
            ("identify: which wiring and polarity each table was written for", "--table", "nothere", TWO_TABLES),
            ("show: every value drawn as text", "--wiring", "a7", "no numbers at all\n"),
            ("font: a C array of characters from text", "--positions", "5,0", ""),
        ]
        for command, control, value, stdin in cases:
            with self.subTest(control=control, value=value):
                self.el("wb-input").clear()
                if stdin:
                    self.insert(self.el("wb-input"), stdin)
                self.choose(self.el("wb-command"), command)
                self.type_into(self.option(control), value)
                arguments, out = self.run_command()
                code, native_out, native_err = self.native(arguments, stdin)
                self.assertNotEqual(code, 0)
                self.assertEqual((out, self.el("wb-error").text), (native_out, native_err.strip()))
                self.assertTrue(native_err.startswith("tamrik-cli: "))
        self.assertEqual(self.error_boxes(), [])


class BadInput(WorkbenchTest):
    def test_a_ten_megabyte_paste(self):
        line = "0x3F, 0x06,\n"
        text = line * (10 * 1024 * 1024 // len(line))
        self.paste(self.el("wb-input"), text)
        self.assertEqual(self.driver.execute_script(
            "return document.getElementById('wb-input').value.length"), len(text))
        started = time.monotonic()
        before = self.runs()
        self.el("wb-run").click()
        # The module reads it in a worker; how soon the page answers meanwhile is printed.
        answered = time.monotonic()
        self.driver.execute_script("return 1")
        print(f"\n  the page answered a script in {time.monotonic() - answered:.2f} s, "
              f"the run {'still going' if self.runs() == before else 'over'}", file=sys.stderr)
        self.wait_for(lambda: self.runs() > before, "the 10 MB run did not end", timeout=180)
        print(f"  10 MB identify and pictures: {time.monotonic() - started:.2f} s", file=sys.stderr)
        out = self.driver.execute_script("return document.getElementById('wb-output').value")
        self.assertEqual(json.loads(self.el("wb-output").get_attribute("data-arguments")), ["identify", "--display", "auto"])
        self.assert_as_native(["identify", "--display", "auto"], text, out)
        values = text.count("0x")
        self.assertIn("readings explain the table equally well", out)
        self.assertEqual(sum(len(p) for p in self.tables_drawn().values()), 400)
        self.assertEqual(self.el("wb-pictures-note").text, f"Drawn: the first 400 of {values} values.")

    def test_a_run_too_long_to_wait_for_is_stopped(self):
        # The digits 0-9 over and over, a million values: seconds of work, long enough to stop.
        line = "0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F,\n"
        self.paste(self.el("wb-input"), line * 100_000)
        before = self.runs()
        self.el("wb-run").click()
        self.wait_for(lambda: self.el("wb-stop").is_enabled(), "no Stop while running")
        self.el("wb-stop").send_keys(Keys.ENTER)
        self.wait_for(lambda: self.runs() > before, "Stop did not end the run")
        self.assertEqual(self.el("wb-error").text, "Stopped before the run ended.")
        self.wait_for(lambda: self.el("wb-run").is_enabled(), "the workbench did not start again", timeout=30)
        self.el("wb-input").clear()
        self.insert(self.el("wb-input"), line)
        arguments, out = self.run_command()
        self.assert_as_native(arguments, line, out)

    def test_a_million_character_line(self):
        text = "const unsigned char t[] = {0x3F, 0x06, " + "7" * 1_000_000 + "};\n"
        self.paste(self.el("wb-input"), text)
        arguments, out = self.run_command(timeout=60)
        code, native_out, native_err = self.native(arguments, text)
        self.assertEqual((out, self.el("wb-error").text), (native_out, native_err.strip()))
        self.assertEqual(self.driver.execute_script(
            "return document.getElementById('wb-input').value.length"), len(text))

    def test_fetched_on_first_use_and_nothing_from_another_origin(self):
        self.driver.get_log("performance")
        self.open(self.origin + "/index.html")
        self.light("B")
        time.sleep(0.5)
        self.assertNotIn(self.origin + "/workbench.js", self.requested_urls(), "fetched before it was used")
        self.setUp()
        self.choose_file(TWO_TABLES)
        self.run_command()
        urls = self.requested_urls()
        self.assertIn(self.origin + "/workbench_worker.js", urls)
        foreign = [u[:80] for u in urls if not (u.startswith(self.origin + "/") or u.startswith(("data:", "blob:")))]
        self.assertEqual(foreign, [])


if __name__ == "__main__":
    page_walk.unittest.main(argv=[sys.argv[0]] + sys.argv[1:], verbosity=2)
