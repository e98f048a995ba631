#!/usr/bin/python3
"""The browser edition's figures, in headless Chromium, printed one per line:

  startup   navigation to the main window painted with its fonts and its program ready to
            answer clicks, against a page with the same two labels and fonts (median of
            interleaved rounds, every visit a first one)
  transfer  the site's files gzip'd, the share of the windows' script that carries their
            WebAssembly, and apart from it the table workbench's scripts and module, fetched
            only on first use
  memo2     the array inverter's press on 100,000 pasted lines: the handler, and until painted

Usage: bench_page.py SITE_DIR [ROUNDS]
"""

import base64
import gzip
import re
import shutil
import statistics
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tests" / "web"))
sys.argv, args = sys.argv[:1], sys.argv[1:]
if not args:
    sys.exit(__doc__)
import page_walk  # noqa: E402  (its server and browser)
from selenium.webdriver.common.action_chains import ActionChains  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

SITE = Path(args[0]).resolve()
ROUNDS = int(args[1]) if len(args) > 1 else 10

# Set on every new document: the time at which the page said it was ready, its layout was done,
# its fonts had loaded and two frames had been drawn after that.
PAINTED = """
(() => {
    const painted = () => {
        document.body.offsetHeight;
        document.fonts.ready.then(() => requestAnimationFrame(() => requestAnimationFrame(() => {
            window.benchPainted = performance.now();
        })));
    };
    const watch = new MutationObserver(() => {
        if (document.body && document.body.dataset.ready === "true") {
            watch.disconnect();
            painted();
        }
    });
    watch.observe(document, { subtree: true, childList: true, attributes: true,
                              attributeFilter: ["data-ready"] });
})();
"""


def painted_ms(driver, url):
    driver.get(url)
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline:
        value = driver.execute_script("return window.benchPainted")
        if value is not None:
            return value
        time.sleep(0.005)
    raise RuntimeError(f"{url} never painted")


# In a browser of its own that keeps no DevTools log, from a server that answers "no-store" so
# that every visit is a first one. (The walks' network log cost the browser for every request
# and its events, which a visitor's browser does not pay: the page, with more files than the
# two labels, measured 1.6 to 1.9 times them with it and 1.5 to 1.6 without.)
def startup(site):
    server = page_walk.serve(site, page_walk.NoStoreHandler)
    driver = page_walk.chromium(logs=False)
    try:
        startup_rounds(driver, f"http://127.0.0.1:{server.server_address[1]}")
    finally:
        driver.quit()
        server.shutdown()


def startup_rounds(driver, origin):
    driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": PAINTED})
    # A first round is not counted: the browser's first visit of each starts its processes.
    painted_ms(driver, origin + "/index.html")
    painted_ms(driver, origin + "/two_labels.html")
    page, minimal = [], []
    for _ in range(ROUNDS):
        page.append(painted_ms(driver, origin + "/index.html"))
        # It answers a click: B lights (not timed).
        digit = driver.find_element(page_walk.By.CSS_SELECTOR, '[data-name="Image1"]')
        ActionChains(driver).move_to_element_with_offset(digit, 112 - 67, 50 - 90).click().perform()
        if not driver.execute_script(
                "return !document.querySelector('[data-name=\"B\"]').hidden"):
            raise RuntimeError("the page did not answer a click on segment B")
        minimal.append(painted_ms(driver, origin + "/two_labels.html"))
    a, b = statistics.median(page), statistics.median(minimal)
    print(f"startup page_ms {a:.1f} two_labels_ms {b:.1f} ratio {a / b:.2f} rounds {ROUNDS}")


WORKBENCH = ("workbench.js", "workbench_worker.js", "workbench_module.js")


def wasm_bytes(script):
    wasm = re.search(rb"data:application/octet-stream;base64,([A-Za-z0-9+/=]+)", script)
    return len(base64.b64decode(wasm.group(1))) if wasm else 0


def transfer():
    total = 0
    for f in sorted(SITE.rglob("*")):
        if f.is_file():
            total += len(gzip.compress(f.read_bytes(), 6))
    script = (SITE / "tamrik.js").read_bytes()
    script_gz = len(gzip.compress(script, 6))
    workbench_gz = sum(len(gzip.compress((SITE / name).read_bytes(), 6)) for name in WORKBENCH)
    workbench_wasm = wasm_bytes((SITE / "workbench_module.js").read_bytes())
    print(f"transfer site_gzip_bytes {total} script_gzip_bytes {script_gz} "
          f"share {100 * script_gz / total:.1f}% wasm_bytes {wasm_bytes(script)} "
          f"workbench_gzip_bytes {workbench_gz} workbench_wasm_bytes {workbench_wasm} "
          f"first_visit_gzip_bytes {total - workbench_gz}")


def memo2(test, lines=100_000):
    driver = test.driver
    text = "0b01100110, // 0\n" * lines
    handler, until_painted = [], []
    for _ in range(3):
        test.open(test.origin + "/index.html")
        driver.execute_cdp_cmd("Browser.grantPermissions", {
            "origin": test.origin, "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        driver.execute_async_script(
            "navigator.clipboard.writeText(arguments[0]).then(arguments[1], arguments[1]);", text)
        test.control("Memo1").click()
        ActionChains(driver).key_down(Keys.CONTROL).send_keys("v").key_up(Keys.CONTROL).perform()
        driver.execute_script("""
            const memo = document.querySelector('[data-name="Memo2"]');
            window.addEventListener('click', (e) => { if (e.target === memo) window.t0 = performance.now(); }, true);
            memo.addEventListener('click', () => { window.t1 = performance.now(); });""")
        test.control("Memo2").click()
        times = driver.execute_async_script("""
            const done = arguments[0];
            requestAnimationFrame(() => requestAnimationFrame(() =>
                done([window.t1 - window.t0, performance.now() - window.t0])));""")
        handler.append(times[0])
        until_painted.append(times[1])
    print(f"memo2 lines {lines} handler_ms {statistics.median(handler):.0f} "
          f"painted_ms {statistics.median(until_painted):.0f}")


def main():
    with tempfile.TemporaryDirectory() as folder:
        site = Path(folder) / "site"
        shutil.copytree(SITE, site)
        shutil.copy(Path(__file__).with_name("two_labels.html"), site)
        startup(site)
        transfer()
        page_walk.SITE = site
        test = page_walk.PageTest("setUp")
        page_walk.PageTest.setUpClass()
        try:
            memo2(test)
        finally:
            page_walk.PageTest.tearDownClass()


if __name__ == "__main__":
    main()
