"""Browser tests of the keyboard, the mouse wheel and the page's focus: they do on the page what
they do in the desktop's window, and a player who leaves the page (another app, another tab)
comes back to a paused level.
"""
import time

import game_page

START = "UIRoot/Canvas/Normal/StartPanel"
LEVEL = "UIRoot/Canvas/Normal/LevelPanel"
PAUSE = "UIRoot/Canvas/Top/PausePanel"
SHOP = "UIRoot/Canvas/Up/ShopPanel"
LOSE = "UIRoot/Canvas/Up/LosePanel"


def test_keys(browser, server, args):
    """Tab takes the focus from PLAY to the shop's button and Enter opens the shop; on a fresh
    start Enter plays, Escape pauses the level and Escape goes on."""
    page = browser.new_page(375, 667, 1)
    game_page.open_game(page, server)
    game_page.wait_for_still_ui(page, START + "/PlayBtn")
    page.key("Tab")
    page.key("Enter")
    game_page.wait_for_ui(page, SHOP)
    if game_page.find_ui(page, LEVEL):
        return "Tab then Enter started a level instead of opening the shop"
    game_page.reload_game(page)
    game_page.wait_for_still_ui(page, START + "/PlayBtn")
    page.key("Enter")
    game_page.wait_for_ui(page, LEVEL)
    page.key("Escape")
    game_page.wait_for_ui(page, PAUSE)
    page.key("Escape")
    game_page.wait_for_ui(page, PAUSE, shown=False)
    if not game_page.find_ui(page, LEVEL):
        return "Escape on the pause panel left the level"
    return None


def hide_and_come_back(page):
    """What a phone does to a page when the player switches apps and back: hidden and frozen,
    then running and shown again."""
    page.send("Page.setWebLifecycleState", {"state": "frozen"})
    time.sleep(0.3)
    page.send("Page.setWebLifecycleState", {"state": "active"})
    page.send("Emulation.setFocusEmulationEnabled", {"enabled": True})


def test_hide(browser, server, args):
    """A level whose page is hidden is paused when the player comes back to it."""
    page = browser.new_page(390, 844, 2, touch=True)
    game_page.open_game(page, server)
    game_page.tap_ui(page, START + "/PlayBtn")
    game_page.wait_for_ui(page, LEVEL)
    time.sleep(0.5)
    if game_page.find_ui(page, PAUSE):
        return "the level paused before the page was hidden"
    hide_and_come_back(page)
    game_page.wait_for_ui(page, PAUSE, timeout=5)
    return None


OPERATION = LEVEL + "/LevelOperation"
TOOLS = [LEVEL + "/LevelWeaponView/Item%d" % i for i in (1, 2, 3)]
PASSWORD = OPERATION + "/Password2"
# Level 7 opens with a password door.
PASSWORD_LEVEL = 7
UP, DOWN = "\u25b2", "\u25bc"  # the hints beside the wheels


# A notch as a mouse gives it, and as a touchpad does, in small pieces.
NOTCH_PIECES = {0: [100], 1: [25, 25, 25, 25], 2: [100]}


def turn_wheels_by_their_hints(page, deadline):
    """Each wheel turned with the mouse wheel, a notch at a time, the way its hint points, until
    no hint points (every wheel on its digit: the code, which breaks the door). The middle wheel
    is turned as a touchpad turns it."""
    while time.monotonic() < deadline and game_page.find_ui(page, PASSWORD):
        turned = False
        for wheel in range(3):
            hint = game_page.find_ui(page, PASSWORD + "/Hint%d" % wheel)
            if hint and hint.get("text") in (UP, DOWN):
                rect = game_page.find_ui(page, PASSWORD + "/ScrollView%d" % wheel)
                for piece in NOTCH_PIECES[wheel]:
                    page.wheel((rect["left"] + rect["right"]) / 2, (rect["top"] + rect["bottom"]) / 2,
                               -piece if hint["text"] == UP else piece)
                turned = True
                time.sleep(0.3)  # the wheel settles on its next digit
        if not turned:
            time.sleep(0.2)


def test_wheel(browser, server, args):
    """The mouse wheel turns the password wheel under the pointer, a digit a notch: turned the
    way the hints point, the wheels open the password door."""
    page = browser.new_page(375, 667, 1)
    game_page.open_game(page, server)
    game_page.wait_for_first_save(page)
    game_page.change_saved_prefs(page, {"Level_Index_Key": PASSWORD_LEVEL})
    game_page.reload_game(page)
    game_page.tap_ui(page, START + "/PlayBtn")
    deadline = time.monotonic() + 30
    # No eyes for the tools' icons: each is tried in turn (a wrong one only shakes).
    while time.monotonic() < deadline and not game_page.find_ui(page, PASSWORD):
        for tool in TOOLS:
            rect = game_page.find_ui(page, tool)
            if rect and not game_page.find_ui(page, PASSWORD):
                page.tap((rect["left"] + rect["right"]) / 2, (rect["top"] + rect["bottom"]) / 2)
                time.sleep(0.3)
        time.sleep(0.2)
    game_page.wait_for_still_ui(page, PASSWORD, timeout=max(1, deadline - time.monotonic()))
    turn_wheels_by_their_hints(page, time.monotonic() + 30)
    if game_page.find_ui(page, PASSWORD):
        return "the wheels turned by the mouse wheel did not open the password door in 30 s"
    if not game_page.find_ui(page, LEVEL) or game_page.find_ui(page, LOSE):
        return "the password wheels went with the level, not with their door"
    return None


TESTS = {"keys": test_keys, "hide": test_hide, "wheel": test_wheel}
