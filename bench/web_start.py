#!/usr/bin/env python3
"""The web page's size and start-up in headless Chromium on this machine: the bytes it transfers
(gzip, as scripts/web-serve.py sends them) and the time from navigation to an interactive start
panel, over several fresh loads (a new browser profile each: nothing cached).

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


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--web", default=os.path.join(ROOT, "build", "web"))
    parser.add_argument("--runs", type=int, default=5)
    args = parser.parse_args()
    server = Server(args.web)
    ready, sizes = [], []
    try:
        for _ in range(args.runs):
            with devtools.Browser() as browser:
                page = browser.new_page(390, 844, 3, touch=True)
                page.navigate(server.url + "index.html")
                line = page.wait_for_console(lambda text: text.startswith("start panel ready"), timeout=60)
                ready.append(float(re.search(r"ready (\d+)", line).group(1)))
                sizes.append(page.transferred)
    finally:
        server.close()
    print("| Measure | Value | Goal |")
    print("|---|---:|---:|")
    print("| Web page transferred (gzip), all of it | %.2f MB | < 8 MB |" % (max(sizes) / 1e6))
    print("| Web page: navigation to an interactive start panel, headless Chromium: median of %d | %.0f ms | < 2000 ms |"
          % (len(ready), statistics.median(ready)))
    print("| Web page: the same, slowest | %.0f ms | |" % max(ready))
    return 0


if __name__ == "__main__":
    sys.exit(main())
