"""Browser tests of what the game says to the outside: the remote configuration's requests and
the analytics collector's posts, each against a loopback server and compared with what the
desktop build sends there, and the sound the page plays.
"""
import hashlib
import json
import os
import re
import subprocess
import tempfile
import time

import game_page
from loopback import LoopbackServer

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def desktop_posts(desktop, settings, path, frames=3000):
    """What the desktop's headless run to its start panel and a little beyond posts to `path`,
    with these user settings (a function of the server's address)."""
    with LoopbackServer() as server, tempfile.TemporaryDirectory() as home:
        os.makedirs(os.path.join(home, "doorrace"))
        with open(os.path.join(home, "doorrace", "settings.json"), "w") as f:
            json.dump(settings(server.url), f)
        subprocess.run([desktop, "--headless", "--frames", str(frames), "--save-dir", os.path.join(home, "saves")],
                       env=dict(os.environ, XDG_CONFIG_HOME=home), capture_output=True, timeout=120)
        return server.wait_until(path, lambda posts: len(posts) >= 1, 5)


def browser_posts(browser, server, settings, path, enough, timeout=15):
    """The same from the game's page (served by `server`), until `enough` of the posts holds."""
    with LoopbackServer() as loopback:
        page = browser.new_page(390, 844, 1)
        game_page.give_user_settings(page, settings(loopback.url))
        game_page.open_game(page, server)
        return loopback.wait_until(path, enough, timeout)


# ---- the remote configuration ----------------------------------------------------------------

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


def config_settings(url):
    return {"adConfig": {"server": url + "config", "userServer": url + "user"}}


# What the device and screen give: the rest of a request is the same on every platform.
DEVICE_MEMBERS = {"ma", "screen_size", "sign"}


def test_config(browser, server, args):
    """The remote configuration's requests, from the browser and from the desktop, decrypt to the
    same members (the same values, but for the device's id and screen) and each carries a valid
    sign."""
    desktop = [body for _, body in desktop_posts(args.desktop, config_settings, None)]
    if not desktop:
        return "the desktop sent no configuration request"
    web = [body for _, body in browser_posts(browser, server, config_settings, None,
                                             lambda posts: len(posts) >= len(desktop))]
    if len(web) != len(desktop):
        return "the desktop sent %d requests, the browser %d" % (len(desktop), len(web))
    for desktop_body, browser_body in zip(desktop, web):
        (app_d, members_d), (app_b, members_b) = decrypt(desktop_body), decrypt(browser_body)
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


# ---- the analytics collector -------------------------------------------------------------------

def collector_settings(url):
    return {"analytics": {"collector": url + "events"}}


# The two members that differ by nature: when the event was, and whose installation it is.
MOMENT_AND_INSTALL = re.compile(r'"time":"[^"]*","version":("[^"]*"),"install":"[0-9a-f]{32}"')
# Where one event of a batch ends and the next begins (each starts with its time).
BETWEEN_EVENTS = re.compile(r'(?<=\}),(?=\{"time":)')


def events_of(posts):
    """The events of the batches, in order, each as its bytes but for its time and install id; and
    the batches' content types. A batch is its events in a JSON array, with nothing between them."""
    events, kinds = [], set()
    for kind, body in posts:
        kinds.add(kind)
        if not (body.startswith("[{") and body.endswith("}]")):
            raise RuntimeError("a batch is not an array of events: " + body)
        for event in BETWEEN_EVENTS.split(body[1:-1]):
            if not MOMENT_AND_INSTALL.search(event):
                raise RuntimeError("an event lacks its time or install id: " + event)
            events.append(MOMENT_AND_INSTALL.sub(r'"time":"-","version":\1,"install":"-"', event))
    return events, kinds


def test_collector(browser, server, args):
    """The analytics collector posts the desktop's events from the browser (over fetch), byte for
    byte but for each event's time and install id, with the same type. How they fall into batches
    depends on the moment each is queued, and the order of the ad loads on the timing of the ad
    network's workers, so the events are compared as a set."""
    desktop, desktop_kinds = events_of(desktop_posts(args.desktop, collector_settings, "/events"))
    if not desktop:
        return "the desktop posted no events to its collector"
    web, web_kinds = events_of(browser_posts(browser, server, collector_settings, "/events",
                                             lambda posts: len(events_of(posts)[0]) >= len(desktop)))
    if sorted(web) != sorted(desktop) or web_kinds != desktop_kinds:
        return "the events differ:\n  desktop (%s) %s\n  browser (%s) %s" % (
            desktop_kinds, "\n    ".join(desktop), web_kinds, "\n    ".join(web))
    print("  %d events (%s): %s" % (len(web), ", ".join(web_kinds), ", ".join(json.loads(e)["name"] for e in web)))
    return None


# ---- sound -----------------------------------------------------------------------------------

# An analyser beside the page's output: the loudest sample it has seen since it was put in.
LISTEN = """(function () {
  var audio = Module.doorRaceAudio, analyser = audio.context.createAnalyser();
  audio.node.connect(analyser);
  var samples = new Float32Array(analyser.fftSize);
  window.doorRacePeak = 0;
  setInterval(function () {
    analyser.getFloatTimeDomainData(samples);
    for (var i = 0; i < samples.length; ++i) window.doorRacePeak = Math.max(window.doorRacePeak, Math.abs(samples[i]));
  }, 10);
})()"""
AUDIO_STATE = "Module.doorRaceAudio.context.state"
# Loud enough to be a clip playing, not rounding noise.
HEARD = 0.02


def test_sound(browser, server, args):
    """As on a phone, the page's sound waits for the first touch: until then nothing reaches the
    output; the touch on PLAY starts it, and the clips (the music, the button's click) reach the
    output."""
    page = browser.new_page(390, 844, 2, touch=True)
    game_page.open_game(page, server)
    page.evaluate(LISTEN)
    time.sleep(0.5)
    before, silent = page.evaluate(AUDIO_STATE), page.evaluate("window.doorRacePeak")
    if before != "suspended" or silent != 0:
        return "before any touch the page's sound is %r (loudest sample %.3f), not kept back as a phone keeps it" % (
            before, silent)
    game_page.tap_ui(page, "UIRoot/Canvas/Normal/StartPanel/PlayBtn")
    deadline = time.monotonic() + 5
    while time.monotonic() < deadline and page.evaluate("window.doorRacePeak") < HEARD:
        time.sleep(0.1)
    state, peak = page.evaluate(AUDIO_STATE), page.evaluate("window.doorRacePeak")
    print("  before the touch: %s; after it: %s, loudest sample %.3f" % (before, state, peak))
    if state != "running":
        return "after the first touch the page's sound is %r, not running" % state
    if peak < HEARD:
        return "no sound reached the output (loudest sample %.4f)" % peak
    return None


TESTS = {"config": test_config, "collector": test_collector, "sound": test_sound}
