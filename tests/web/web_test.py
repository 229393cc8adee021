#!/usr/bin/env python3
"""The web build in a real browser (headless Chromium over the DevTools protocol):

  crypto     the crypto room's known-answer vectors pass in the browser
  start      the page reaches an interactive start panel (and, with --screenshot, a picture of it
             at a phone's viewport, 390 x 844 at DPR 3)
  saves      what the game saved is in the browser's storage and survives a reload, and the first
             start logs no damage
  touch      a level played by touch (the play button, a tool, gauge taps) and won; the level it
             saved survives a reload
  keys       Tab, Enter and Escape on the page as in the desktop's window (input_tests.py)
  hide       a level whose page is hidden is paused on coming back (input_tests.py)
  wheel      the mouse wheel turns the password wheels open (input_tests.py)
  loading    the loading bar fills while the data comes and goes at the start panel (shell_tests.py)
  safearea   a notch moves the start panel's top buttons down inside it (shell_tests.py)
  config     the remote configuration's requests from the browser decrypt to the desktop's members,
             each with a valid sign (service_tests.py)
  collector  the analytics collector posts the desktop's batches over fetch (service_tests.py)
  sound      the page's sound starts at the first touch and reaches the output (service_tests.py)
  language   a browser set to Japanese plays in Japanese (language_tests.py)
  autoplay   index.html?autoplay=5&seed=1 writes the same lines as the desktop's headless autoplay,
             and so do seeds 2, 3 and 7 for 3 levels each (--seeds S,... --levels N for others)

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
import game_page  # noqa: E402
import input_tests  # noqa: E402
import language_tests  # noqa: E402
import service_tests  # noqa: E402
import shell_tests  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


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
    print("  " + game_page.open_game(page, server))
    if args.screenshot:
        time.sleep(1.5)  # the panel's entrance tween
        page.screenshot(args.screenshot)
        print("  picture: " + args.screenshot)
    return None


INSTALL_ID = "/saves/analytics/install_id"


def test_saves(browser, server, args):
    page = browser.new_page(390, 844, 1)
    game_page.open_game(page, server)
    deadline = time.monotonic() + 10
    prefs = None
    while time.monotonic() < deadline and "First_App_Launch_Key" not in (prefs or ""):
        prefs = game_page.read_saved(page, game_page.PREFS_FILE)
        time.sleep(0.2)
    install = game_page.read_saved(page, INSTALL_ID)
    if not prefs or "First_App_Launch_Key" not in prefs or not install:
        return "the first start saved nothing: prefs %r, install id %r" % (prefs, install)
    damage = [line for line in page.lines if "damaged" in line]
    if damage:
        return "a fresh page logged damage:\n" + "\n".join(damage)
    time.sleep(1)  # the copy into IndexedDB
    game_page.reload_game(page)
    after = game_page.read_saved(page, game_page.PREFS_FILE)
    install_after = game_page.read_saved(page, INSTALL_ID)
    if after is None or "First_App_Launch_Key" not in after or install_after != install:
        return "a reload lost the saves: prefs %r, install id %r then %r" % (after, install, install_after)
    return None


# Design points (750 x 1334, y down) of the weapon choice's three places and the gauge's panel,
# at a viewport of the design's own size.
TOOLS = [(154, 1029), (375, 1029), (594, 1029)]
GAUGE = (375, 850)
# Level 3 is a glass door and a brick wall: two gauges.
GAUGE_LEVEL = 3
SAVED_LEVEL = game_page.PREFS + "['Level_Index_Key']"


def test_touch(browser, server, args):
    page = browser.new_page(750, 1334, 1, touch=True)
    game_page.open_game(page, server)
    game_page.wait_for_first_save(page)
    game_page.change_saved_prefs(page, {"Level_Index_Key": GAUGE_LEVEL})
    game_page.reload_game(page)
    time.sleep(1)
    game_page.tap_ui(page, "UIRoot/Canvas/Normal/StartPanel/PlayBtn")
    # No eyes here: each round tries the three tools (a wrong one only shakes) and taps the gauge,
    # until the level is won, which saves the next level.
    deadline = time.monotonic() + 90
    while time.monotonic() < deadline:
        if page.evaluate(SAVED_LEVEL) == GAUGE_LEVEL + 1:
            break
        for point in TOOLS + [GAUGE, GAUGE]:
            page.tap(*point, hold=0.04)
            time.sleep(0.05)
    else:
        return "the level played by touch was not won in 90 s"
    time.sleep(1)
    game_page.reload_game(page)
    saved = page.evaluate(SAVED_LEVEL)
    if saved != GAUGE_LEVEL + 1:
        return "after a reload the saved level is %r, not %d" % (saved, GAUGE_LEVEL + 1)
    return None


def desktop_lines(desktop, levels, seed):
    with tempfile.TemporaryDirectory() as saves:
        out = subprocess.run([desktop, "--headless", "--autoplay", "--levels", str(levels), "--seed", str(seed),
                              "--save-dir", saves], capture_output=True, text=True, timeout=300)
    return result_lines(out.stdout.splitlines())


def autoplay_differences(browser, server, args, levels, seed):
    expected = desktop_lines(args.desktop, levels, seed)
    # The design's own size at DPR 1: the game sees the screen the desktop's headless run sees.
    page = browser.new_page(750, 1334, 1)
    page.navigate(server.url + "index.html?autoplay=%d&seed=%d" % (levels, seed))
    page.wait_for_console(lambda line: line.startswith("exit "), timeout=600)
    got = result_lines(page.lines)
    if not expected:
        return "seed %d: the desktop's autoplay wrote no lines" % seed
    if got == expected:
        print("  seed %d: %d lines alike, the last: %s" % (seed, len(got), got[-1]))
        return None
    report = ["seed %d, line by line, desktop | browser:" % seed]
    for i in range(max(len(got), len(expected))):
        a = expected[i] if i < len(expected) else "(none)"
        b = got[i] if i < len(got) else "(none)"
        report.append(("  " if a == b else "! ") + a + " | " + b)
    return "\n".join(report)


# (seed, levels): the seed of the example, then a few more, shorter.
AUTOPLAY_RUNS = [(1, 5), (2, 3), (3, 3), (7, 3)]


def test_autoplay(browser, server, args):
    runs = [(seed, args.levels or 5) for seed in args.seeds] if args.seeds else AUTOPLAY_RUNS
    problems = [autoplay_differences(browser, server, args, levels, seed) for seed, levels in runs]
    return "\n".join(p for p in problems if p) or None


TESTS = {"crypto": test_crypto, "start": test_start, "saves": test_saves, "touch": test_touch,
         **input_tests.TESTS, **shell_tests.TESTS, **service_tests.TESTS, **language_tests.TESTS,
         "autoplay": test_autoplay}
# Tests in a browser that keeps a page's sound until the first touch or key, as a phone does.
GESTURE_FOR_SOUND = {"sound"}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--web", default=os.path.join(ROOT, "build", "web"))
    parser.add_argument("--desktop", default=os.path.join(ROOT, "build", "release", "bin", "doorrace"))
    parser.add_argument("--only", action="append", choices=sorted(TESTS))
    parser.add_argument("--screenshot", help="where the start test writes its picture")
    parser.add_argument("--seeds", type=lambda text: [int(seed) for seed in text.split(",")],
                        help="the autoplay's seeds, comma-separated (1 for 5 levels, then 2, 3 and 7 for 3)")
    parser.add_argument("--levels", type=int, help="levels the autoplay plays for each of --seeds (5)")
    args = parser.parse_args()
    server = Server(args.web)
    failed = []
    try:
        for name in args.only or list(TESTS):
            started = time.monotonic()
            # Each test in a browser of its own: a fresh profile, so no saves from another test.
            with devtools.Browser(extra_args=language_tests.BROWSER_ARGS.get(name, ()),
                                  sound_without_gesture=name not in GESTURE_FOR_SOUND) as browser:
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
