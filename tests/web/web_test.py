#!/usr/bin/env python3
"""The web build in a real browser (headless Chromium over the DevTools protocol):

  crypto     the crypto room's known-answer vectors pass in the browser
  start      the page reaches an interactive start panel (and, with --screenshot, a picture of it
             at a phone's viewport, 390 x 844 at DPR 3)
  saves      what the game saved is in the browser's storage and survives a reload
  touch      a level played by touch (the play button, a tool, gauge taps) and won; the level it
             saved survives a reload
  autoplay   index.html?autoplay=5&seed=1 writes the same lines as the desktop's headless autoplay

  tests/web/web_test.py --web build/web --desktop build/release/bin/doorrace [--only NAME ...]

Exits 0 when every test run passed; prints what differed otherwise.
"""
import argparse
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import devtools  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
LEVELS, SEED = 5, 1


class Server:
    def __init__(self, folder):
        self.process = subprocess.Popen([sys.executable, os.path.join(ROOT, "scripts", "web-serve.py"), folder],
                                        stdout=subprocess.PIPE, text=True)
        self.url = self.process.stdout.readline().split()[1]

    def close(self):
        self.process.terminate()
        self.process.wait()


def result_lines(lines):
    return [line for line in lines if line.startswith("level ") or line.startswith("done ")]


def test_crypto(browser, server, args):
    page = browser.new_page()
    page.navigate(server.url + "tests/crypto_vectors.html")
    end = page.wait_for_console(lambda line: line.startswith("exit "), timeout=60)
    passed = any("[  PASSED  ]" in line for line in page.lines)
    if end != "exit 0" or not passed or any("[  FAILED  ]" in line for line in page.lines):
        return "the vectors failed:\n" + "\n".join(page.lines)
    return None


def test_start(browser, server, args):
    page = browser.new_page(390, 844, 3, touch=True)
    page.navigate(server.url + "index.html")
    line = page.wait_for_console(lambda text: text.startswith("start panel ready"), timeout=30)
    print("  " + line)
    if args.screenshot:
        time.sleep(1.5)  # the panel's entrance tween
        page.screenshot(args.screenshot)
        print("  picture: " + args.screenshot)
    return None


SAVED = "(function () { try { return FS.readFile('%s', {encoding: 'utf8'}); } catch (e) { return null; } })()"


def test_saves(browser, server, args):
    page = browser.new_page(390, 844, 1)
    page.navigate(server.url + "index.html")
    page.wait_for_console(lambda text: text.startswith("start panel ready"), timeout=30)
    deadline = time.monotonic() + 10
    prefs = None
    while time.monotonic() < deadline and not prefs:
        prefs = page.evaluate(SAVED % "/saves/prefs.json")
        time.sleep(0.2)
    install = page.evaluate(SAVED % "/saves/analytics/install_id")
    if not prefs or "First_App_Launch_Key" not in prefs or not install:
        return "the first start saved nothing: prefs %r, install id %r" % (prefs, install)
    time.sleep(1)  # the copy into IndexedDB
    page.reload()
    page.wait_for_console(lambda text: text.startswith("start panel ready"), timeout=30)
    after = page.evaluate(SAVED % "/saves/prefs.json")
    install_after = page.evaluate(SAVED % "/saves/analytics/install_id")
    if after is None or "First_App_Launch_Key" not in after or install_after != install:
        return "a reload lost the saves: prefs %r, install id %r then %r" % (after, install, install_after)
    return None


# Design points (750 x 1334, y down) of the start panel's play button, the weapon choice's three
# places and the gauge's panel, at a viewport of the design's own size.
PLAY = (375, 924)
TOOLS = [(154, 1029), (375, 1029), (594, 1029)]
GAUGE = (375, 850)
# Level 3 is a glass door and a brick wall: two gauges.
GAUGE_LEVEL = 3

PREFS = "JSON.parse(FS.readFile('/saves/prefs.json', {encoding: 'utf8'}))"
SET_LEVEL = """new Promise(function (done) {
  var prefs = %s; prefs['Level_Index_Key'] = %%d;
  FS.writeFile('/saves/prefs.json', JSON.stringify(prefs));
  FS.syncfs(false, function (error) { done(error ? String(error) : 'ok'); });
})""" % PREFS


def start_saved_game(page, server):
    page.navigate(server.url + "index.html")
    page.wait_for_console(lambda text: text.startswith("start panel ready"), timeout=30)
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline and page.evaluate(SAVED % "/saves/prefs.json") is None:
        time.sleep(0.2)


def test_touch(browser, server, args):
    page = browser.new_page(750, 1334, 1, touch=True)
    start_saved_game(page, server)
    if page.evaluate(SET_LEVEL % GAUGE_LEVEL) != "ok":
        return "cannot put the level into the browser's storage"
    page.reload()
    page.wait_for_console(lambda text: text.startswith("start panel ready"), timeout=30)
    time.sleep(1)
    page.tap(*PLAY)
    # No eyes here: each round tries the three tools (a wrong one only shakes) and taps the gauge,
    # until the level is won, which saves the next level.
    deadline = time.monotonic() + 90
    while time.monotonic() < deadline:
        if page.evaluate(PREFS + "['Level_Index_Key']") == GAUGE_LEVEL + 1:
            break
        for point in TOOLS + [GAUGE, GAUGE]:
            page.tap(*point, hold=0.04)
            time.sleep(0.05)
    else:
        return "the level played by touch was not won in 90 s"
    time.sleep(1)
    page.reload()
    page.wait_for_console(lambda text: text.startswith("start panel ready"), timeout=30)
    saved = page.evaluate(PREFS + "['Level_Index_Key']")
    if saved != GAUGE_LEVEL + 1:
        return "after a reload the saved level is %r, not %d" % (saved, GAUGE_LEVEL + 1)
    return None


def desktop_lines(desktop):
    with tempfile.TemporaryDirectory() as saves:
        out = subprocess.run([desktop, "--headless", "--autoplay", "--levels", str(LEVELS), "--seed", str(SEED),
                              "--save-dir", saves], capture_output=True, text=True, timeout=300)
    return result_lines(out.stdout.splitlines())


def test_autoplay(browser, server, args):
    expected = desktop_lines(args.desktop)
    # The design's own size at DPR 1: the game sees the screen the desktop's headless run sees.
    page = browser.new_page(750, 1334, 1)
    page.navigate(server.url + "index.html?autoplay=%d&seed=%d" % (LEVELS, SEED))
    page.wait_for_console(lambda line: line.startswith("exit "), timeout=600)
    got = result_lines(page.lines)
    if got == expected:
        return None
    report = ["line by line, desktop | browser:"]
    for i in range(max(len(got), len(expected))):
        a = expected[i] if i < len(expected) else "(none)"
        b = got[i] if i < len(got) else "(none)"
        report.append(("  " if a == b else "! ") + a + " | " + b)
    return "\n".join(report)


TESTS = {"crypto": test_crypto, "start": test_start, "saves": test_saves, "touch": test_touch,
         "autoplay": test_autoplay}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--web", default=os.path.join(ROOT, "build", "web"))
    parser.add_argument("--desktop", default=os.path.join(ROOT, "build", "release", "bin", "doorrace"))
    parser.add_argument("--only", action="append", choices=sorted(TESTS))
    parser.add_argument("--screenshot", help="where the start test writes its picture")
    args = parser.parse_args()
    server = Server(args.web)
    failed = []
    try:
        for name in args.only or list(TESTS):
            started = time.monotonic()
            # Each test in a browser of its own: a fresh profile, so no saves from another test.
            with devtools.Browser() as browser:
                try:
                    problem = TESTS[name](browser, server, args)
                except (TimeoutError, RuntimeError) as e:
                    problem = str(e)
            print("%-9s %s (%.1f s)" % (name, "failed" if problem else "passed", time.monotonic() - started))
            if problem:
                print(problem)
                failed.append(name)
    finally:
        server.close()
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
