"""Browser tests of the page around the game: its loading bar while the data comes in, and the
phone's safe area (a notch, rounded corners) honoured by the panels.
"""
import game_page

# Every change of the loading bar, from the page's first moment: its value and whether it hides.
WATCH_LOADING = """window.doorRaceLoading = [];
new MutationObserver(function () {
  var bar = document.getElementById('loading');
  if (bar) window.doorRaceLoading.push([Number(bar.getAttribute('aria-valuenow')), bar.hidden]);
}).observe(document, {subtree: true, attributes: true, attributeFilter: ['aria-valuenow', 'hidden']});"""
# A slow line (bytes a second), so that the data package takes a while to come.
SLOW_LINE = 1_500_000


def test_loading(browser, server, args):
    """While the data package downloads the loading bar fills, never going back, and it goes
    once the start panel takes a tap, full."""
    page = browser.new_page(390, 844, 3, touch=True)
    page.send("Page.addScriptToEvaluateOnNewDocument", {"source": WATCH_LOADING})
    page.send("Network.emulateNetworkConditions", {"offline": False, "latency": 20, "downloadThroughput": SLOW_LINE,
                                                   "uploadThroughput": -1})
    game_page.open_game(page, server, timeout=60)
    seen = page.evaluate("window.doorRaceLoading")
    print("  the bar's values: %s" % " ".join(str(value) for value, _ in seen))
    values = [value for value, _ in seen]
    if not any(0 < value < 90 for value in values):
        return "the bar showed no progress on the way: %s" % seen
    if values != sorted(values):
        return "the bar went back: %s" % seen
    if seen[-1] != [100, True] or any(hidden for _, hidden in seen[:-1]):
        return "the bar did not stay until the start panel was ready, full, and go then: %s" % seen
    if page.evaluate("getComputedStyle(document.getElementById('loading')).display") != "none":
        return "the bar still shows"
    return None


SETTINGS = "UIRoot/Canvas/Normal/StartPanel/Settings/SettingBtn"
DIAMONDS = "UIRoot/Canvas/Normal/StartPanel/Diamond"
PLAY = "UIRoot/Canvas/Normal/StartPanel/PlayBtn"
TOP_INSET = 44  # CSS pixels: a phone's notch


def test_safe_area(browser, server, args):
    """Under a notch (a top inset of the page's safe area) the start panel's top buttons move down
    inside it, and the play button at the bottom stays where it was. The viewport has the game's
    own shape, so no letterbox band covers the notch."""
    page = browser.new_page(375, 667, 2, touch=True)
    game_page.open_game(page, server)
    before = {path: game_page.find_ui(page, path) for path in (SETTINGS, DIAMONDS, PLAY)}
    page.send("Emulation.setSafeAreaInsetsOverride", {"insets": {"top": TOP_INSET}})
    game_page.reload_game(page)
    after = {path: game_page.find_ui(page, path) for path in (SETTINGS, DIAMONDS, PLAY)}
    for path in (SETTINGS, DIAMONDS):
        print("  %s: top %.1f, then %.1f under the notch" % (path.split("/")[-1], before[path]["top"], after[path]["top"]))
        if before[path]["top"] >= TOP_INSET:
            return "%s is not under the notch to begin with: %s" % (path, before[path])
        if after[path]["top"] < TOP_INSET or abs(after[path]["top"] - before[path]["top"] - TOP_INSET) > 1:
            return "%s did not move down by the notch's %d px: %s, then %s" % (path, TOP_INSET, before[path], after[path])
    if abs(after[PLAY]["top"] - before[PLAY]["top"]) > 1:
        return "the play button moved: %s, then %s" % (before[PLAY], after[PLAY])
    return None


TESTS = {"loading": test_loading, "safearea": test_safe_area}
