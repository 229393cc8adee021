"""Browser tests of the keyboard and the page's focus: the keys do on the page what they do in the
desktop's window, and a player who leaves the page (another app, another tab) comes back to a
paused level.
"""
import time

import game_page

START = "UIRoot/Canvas/Normal/StartPanel"
LEVEL = "UIRoot/Canvas/Normal/LevelPanel"
PAUSE = "UIRoot/Canvas/Top/PausePanel"
SHOP = "UIRoot/Canvas/Up/ShopPanel"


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


TESTS = {"keys": test_keys, "hide": test_hide}
