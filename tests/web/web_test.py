#!/usr/bin/env python3
"""The web build in a real browser (headless Chromium over the DevTools protocol):

  crypto     the crypto room's known-answer vectors pass in the browser
  start      the page reaches an interactive start panel (and, with --screenshot, a picture of it
             at a phone's viewport, 390 x 844 at DPR 3)
  saves      what the game saved is in the browser's storage and survives a reload
  touch      a level played by touch (the play button, a tool, gauge taps) and won; the level it
             saved survives a reload
  config     the remote configuration's requests to a loopback server, from the browser and from
             the desktop, decrypt to the same members (the same values, but for the device's id and
             screen) and each carries a valid sign
  autoplay   index.html?autoplay=5&seed=1 writes the same lines as the desktop's headless autoplay

  tests/web/web_test.py --web build/web --desktop build/release/bin/doorrace [--only NAME ...]

Exits 0 when every test run passed; prints what differed otherwise.
"""
import argparse
import hashlib
import http.server
import json
import os
import subprocess
import sys
import tempfile
import threading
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
    while time.monotonic() < deadline and "First_App_Launch_Key" not in (prefs or ""):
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


class ConfigServer:
    """The configuration service's stand-in on 127.0.0.1: keeps every request body, answers "{}"
    (which the game takes as no new configuration), and lets the page's origin post to it."""

    def __init__(self):
        bodies = self.bodies = []

        class Handler(http.server.BaseHTTPRequestHandler):
            def cors(self):
                self.send_header("Access-Control-Allow-Origin", "*")
                self.send_header("Access-Control-Allow-Headers", "*")
                self.send_header("Access-Control-Allow-Methods", "POST")

            def do_OPTIONS(self):
                self.send_response(204)
                self.cors()
                self.end_headers()

            def do_POST(self):
                bodies.append(self.rfile.read(int(self.headers.get("Content-Length", 0))).decode())
                self.send_response(200)
                self.cors()
                self.send_header("Content-Type", "application/json")
                self.send_header("Content-Length", "2")
                self.end_headers()
                self.wfile.write(b"{}")

            def log_message(self, *args):
                pass

        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self.url = "http://127.0.0.1:%d/" % self.server.server_address[1]
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def wait_for(self, count, timeout):
        deadline = time.monotonic() + timeout
        while len(self.bodies) < count and time.monotonic() < deadline:
            time.sleep(0.1)
        return list(self.bodies)

    def close(self):
        self.server.shutdown()


def shipped_settings():
    with open(os.path.join(ROOT, "data", "settings.json")) as f:
        return json.load(f)["adConfig"]


def decrypt(body):
    """The request's members, decrypted with the shipped key and vector (openssl's command)."""
    settings = shipped_settings()
    outer = json.loads(body)
    plain = subprocess.run(["openssl", "enc", "-d", "-aes-128-cbc", "-base64", "-A",
                            "-K", settings["aesKey"].encode().hex(), "-iv", settings["aesIv"].encode().hex()],
                           input=outer["data"].encode(), capture_output=True, check=True).stdout
    return outer["appid"], json.loads(plain, object_pairs_hook=list)


def signed(members):
    m = dict(members)
    return m.get("sign") == hashlib.md5((m["appid"] + m["channel"] + m["ma"] + m["mc"]).encode()).hexdigest()


# Written into the page's user settings folder before the game starts.
USER_SETTINGS = """(function () {
  var settings = %s, module;
  Object.defineProperty(window, 'Module', {configurable: true, get: function () { return module; },
    set: function (value) {
      module = value;
      module.preRun = [function () {
        FS.mkdirTree('/home/web_user/.config/doorrace');
        FS.writeFile('/home/web_user/.config/doorrace/settings.json', settings);
      }];
    }});
})();"""


# What the device and screen give: the rest of a request is the same on every platform.
DEVICE_MEMBERS = {"ma", "screen_size", "sign"}


def test_config(browser, server, args):
    requests = {}
    for side in ("desktop", "browser"):
        config = ConfigServer()
        user = json.dumps({"adConfig": {"server": config.url + "config", "userServer": config.url + "user"}})
        try:
            if side == "desktop":
                with tempfile.TemporaryDirectory() as home:
                    os.makedirs(os.path.join(home, "doorrace"))
                    with open(os.path.join(home, "doorrace", "settings.json"), "w") as f:
                        f.write(user)
                    subprocess.run([args.desktop, "--headless", "--frames", "3000", "--save-dir",
                                    os.path.join(home, "saves")], env=dict(os.environ, XDG_CONFIG_HOME=home),
                                   capture_output=True, timeout=120)
                    requests[side] = config.wait_for(1, 5)
            else:
                page = browser.new_page(390, 844, 1)
                page.send("Page.addScriptToEvaluateOnNewDocument", {"source": USER_SETTINGS % json.dumps(user)})
                page.navigate(server.url + "index.html")
                page.wait_for_console(lambda text: text.startswith("start panel ready"), timeout=30)
                requests[side] = config.wait_for(len(requests["desktop"]), 15)
        finally:
            config.close()
    if not requests["desktop"]:
        return "the desktop sent no configuration request"
    if len(requests["browser"]) != len(requests["desktop"]):
        return "the desktop sent %d requests, the browser %d" % (len(requests["desktop"]), len(requests["browser"]))
    for desktop, browser_body in zip(requests["desktop"], requests["browser"]):
        (app_d, members_d), (app_b, members_b) = decrypt(desktop), decrypt(browser_body)
        names_d, names_b = [k for k, _ in members_d], [k for k, _ in members_b]
        if app_d != app_b or names_d != names_b:
            return "the requests differ:\n  desktop %s %s\n  browser %s %s" % (app_d, names_d, app_b, names_b)
        same = {k: v for k, v in members_d if k not in DEVICE_MEMBERS}
        if same != {k: v for k, v in members_b if k not in DEVICE_MEMBERS}:
            return "the requests differ:\n  desktop %s\n  browser %s" % (members_d, members_b)
        if not signed(members_d) or not signed(members_b):
            return "a request's sign does not hold:\n  desktop %s\n  browser %s" % (members_d, members_b)
        print("  desktop %s\n  browser %s" % (dict(members_d), dict(members_b)))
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
         "config": test_config, "autoplay": test_autoplay}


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
