"""Browser tests of the game's language: a browser set to Japanese (headless Chromium takes its
preferred languages from --accept-lang, so navigator.languages begins with "ja") plays in
Japanese, as the desktop does with its locale, and says so in its log.
"""
import game_page

# The start panel's line under the play button.
HINT = "UIRoot/Canvas/Normal/StartPanel/Hint/Text"
JAPANESE_HINT = "タップでスタート"


def test_language(browser, server, args):
    page = browser.new_page(390, 844, 1)
    game_page.open_game(page, server)
    languages = page.evaluate("navigator.languages.join(',')")
    said = [line for line in page.lines if "language " in line]
    print("  navigator.languages %s; %s" % (languages, said[0] if said else "no language line"))
    if not any("language ja (Japanese)" in line for line in said):
        return "the game did not choose Japanese: %s" % (said or page.lines)
    hint = game_page.wait_for_ui(page, HINT)
    if hint.get("text") != JAPANESE_HINT:
        return "the start panel says %r, not %r" % (hint.get("text"), JAPANESE_HINT)
    return None


TESTS = {"language": test_language}
# The browser each test starts with, beyond the suite's own flags.
BROWSER_ARGS = {"language": ("--accept-lang=ja",)}
