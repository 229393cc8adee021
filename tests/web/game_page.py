"""The game's page as the browser tests work it: open it and wait for the start panel, find a UI
element by its scene path (the page's UI probe, Module.doorRaceFindUi) and tap it where it is,
read and change what the game saved, hand the game user settings before it starts.
"""
import json
import time


def ready(text):
    return text.startswith("start panel ready")


# The game's own loading panel, over the start panel for a few frames after it is ready.
LOAD_PANEL = "UIRoot/Canvas/Top/LoadPanel"


def open_game(page, server, query="", timeout=30):
    """Navigates to the game's page; answers its "start panel ready" line once the loading panel
    above the start panel is gone too (until then it takes the taps)."""
    page.navigate(server.url + "index.html" + query)
    return until_playable(page, timeout)


def reload_game(page, timeout=30):
    page.reload()
    return until_playable(page, timeout)


def until_playable(page, timeout):
    line = page.wait_for_console(ready, timeout=timeout)
    wait_for_ui(page, LOAD_PANEL, shown=False)
    return line


def find_ui(page, path):
    """The element's rectangle on the page (CSS pixels: left, top, right, bottom), None when it
    does not show."""
    return page.evaluate("Module.doorRaceFindUi(%s)" % json.dumps(path))


def wait_for_ui(page, path, shown=True, timeout=10):
    """The element's rectangle once it shows (or None once it is gone, for `shown` False)."""
    deadline = time.monotonic() + timeout
    while True:
        rect = find_ui(page, path)
        if (rect is not None) == shown:
            return rect
        if time.monotonic() > deadline:
            raise TimeoutError("%s still %s after %.0f s" % (path, "hidden" if shown else "shown", timeout))
        time.sleep(0.1)


def wait_for_still_ui(page, path, timeout=10):
    """The element's rectangle once it shows and has stopped moving (a panel's entrance)."""
    deadline = time.monotonic() + timeout
    rect = wait_for_ui(page, path, timeout=timeout)
    while True:
        time.sleep(0.1)
        now = wait_for_ui(page, path, timeout=max(0.0, deadline - time.monotonic()))
        if now == rect:
            return rect
        if time.monotonic() > deadline:
            raise TimeoutError("%s still moving after %.0f s" % (path, timeout))
        rect = now


def tap_ui(page, path, timeout=10):
    """A tap on the element's centre, once it stands still."""
    rect = wait_for_still_ui(page, path, timeout=timeout)
    page.tap((rect["left"] + rect["right"]) / 2, (rect["top"] + rect["bottom"]) / 2)


SAVED = "(function () { try { return FS.readFile(%s, {encoding: 'utf8'}); } catch (e) { return null; } })()"


def read_saved(page, path):
    """A file of the page's file system as text, None when there is none."""
    return page.evaluate(SAVED % json.dumps(path))


PREFS_FILE = "/saves/prefs.json"
PREFS = "JSON.parse(FS.readFile('%s', {encoding: 'utf8'}))" % PREFS_FILE


def wait_for_first_save(page, timeout=10):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline and read_saved(page, PREFS_FILE) is None:
        time.sleep(0.2)


def change_saved_prefs(page, changes):
    """Puts `changes` into the saved preferences and into the browser's storage, for the next load."""
    script = """new Promise(function (done) {
      var prefs = %s, changes = %s;
      for (var key in changes) prefs[key] = changes[key];
      FS.writeFile('%s', JSON.stringify(prefs));
      FS.syncfs(false, function (error) { done(error ? String(error) : 'ok'); });
    })""" % (PREFS, json.dumps(changes), PREFS_FILE)
    if page.evaluate(script) != "ok":
        raise RuntimeError("cannot put %s into the browser's storage" % changes)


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


def give_user_settings(page, settings):
    """The game on the page's next loads starts with these user settings (a dict)."""
    page.send("Page.addScriptToEvaluateOnNewDocument", {"source": USER_SETTINGS % json.dumps(json.dumps(settings))})
