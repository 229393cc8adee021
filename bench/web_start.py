#!/usr/bin/env python3
"""The web page's size and start-up in headless Chromium on this machine: the bytes it transfers
(gzip, as scripts/web-serve.py sends them), the time from navigation to an interactive start
panel and to the first moment a tap on it lands, over several fresh loads (a new browser profile
each: nothing cached).

  bench/web_start.py [--web build/web] [--runs 5]     (scripts/web-test.sh builds the page)
"""
import argparse
import os
import re
import statistics
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests", "web"))
import devtools  # noqa: E402
from web_test import Server  # noqa: E402


# The page's clock when the game's own loading panel, still over the start panel for a few
# frames once it is ready, has gone (checked each animation frame).
LOAD_PANEL_GONE = """new Promise(function (done) {
  (function look() {
    if (!Module.doorRaceFindUi('UIRoot/Canvas/Top/LoadPanel')) done(performance.now());
    else requestAnimationFrame(look);
  })();
})"""


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--web", default=os.path.join(ROOT, "build", "web"))
    parser.add_argument("--runs", type=int, default=5)
    args = parser.parse_args()
    server = Server(args.web)
    ready, tappable, sizes = [], [], []
    try:
        for _ in range(args.runs):
            with devtools.Browser() as browser:
                page = browser.new_page(390, 844, 3, touch=True)
                page.navigate(server.url + "index.html")
                line = page.wait_for_console(lambda text: text.startswith("start panel ready"), timeout=60)
                ready.append(float(re.search(r"ready (\d+)", line).group(1)))
                tappable.append(page.evaluate(LOAD_PANEL_GONE))
                sizes.append(page.transferred)
    finally:
        server.close()
    print("| Measure | Value | Goal |")
    print("|---|---:|---:|")
    print("| Web page transferred (gzip), all of it | %.2f MB | < 8 MB |" % (max(sizes) / 1e6))
    print("| Web page: navigation to an interactive start panel, headless Chromium: median of %d | %.0f ms | < 2000 ms |"
          % (len(ready), statistics.median(ready)))
    print("| Web page: the same, slowest | %.0f ms | |" % max(ready))
    print("| Web page: navigation until a tap reaches the start panel (the game's loading panel gone): median | %.0f ms | |"
          % statistics.median(tappable))
    return 0


if __name__ == "__main__":
    sys.exit(main())
