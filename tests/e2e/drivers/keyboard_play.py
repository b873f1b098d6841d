"""A player without a mouse: from the home screen, Tab to the play button and
Enter; Tab to the question popup's start button and Enter; then level 1 played
to its end by keys alone, the arrows walking the board's cursor to each word and
Space and Enter selecting it; a hint by its number key; Escape cancelling a
selection without leaving the level; the mouse hiding the cursor; and, on the
level-complete screen, Enter on its focused next-level button starting level 2.
Pictures of the cursor, a selection by keys and a focused button go to the
folder given as the second argument, for looking at."""

import os
import sys
import tempfile

from game import Game, check, wait_until_still, word_cells


def keys(game):
    return game.state()["keyboard"]


def key(game, name):
    """A key, and a frame for a press it made to land."""
    game.run(f"key {name}")
    game.run("frames 1")


def focus_on(game, path, back=False):
    """Tab (or Shift+Tab) until the control at PATH has the focus."""
    for _ in range(40):
        key(game, "shift+tab" if back else "tab")
        if keys(game)["focus"] == path:
            return
    raise AssertionError(f"Tab never reached {path}: {keys(game)['focusable']}")


def cursor_to(game, cell):
    """Walks the board's cursor to the cell with the arrows, across first."""
    for _ in range(40):
        at = keys(game)["cursor"]
        check(at is not None, "the cursor shows on the board")
        if (at["row"], at["col"]) == cell:
            return
        if at["col"] != cell[1]:
            key(game, "right" if at["col"] < cell[1] else "left")
        else:
            key(game, "up" if at["row"] < cell[0] else "down")
    raise AssertionError(f"the cursor never reached {cell}: {keys(game)['cursor']}")


def arrow_from(start, end):
    if start[0] != end[0]:
        return "up" if end[0] > start[0] else "down"
    return "right" if end[1] > start[1] else "left"


def select_by_keys(game, selectable, shot=None):
    """Selects the word with the keys: the cursor to its first letter, Space, the
    arrows along it, and Enter."""
    start, end = word_cells(selectable)
    cursor_to(game, start)
    key(game, "space")
    check(keys(game)["selecting"], "Space starts a selection")
    for _ in range(len(selectable["word"]) - 1):
        key(game, arrow_from(start, end))
    s = game.state()
    check(s["keyboard"]["cursor"] == {"row": end[0], "col": end[1]}, "the cursor ends on the word's last letter")
    if shot:
        game.run(f"screenshot {shot}")
    key(game, "return")
    check(not keys(game)["selecting"], "Enter ends the selection")


def main(program, shots=None):
    if shots:
        os.makedirs(shots, exist_ok=True)
    picture = (lambda name: os.path.join(shots, name)) if shots else (lambda name: None)
    with tempfile.TemporaryDirectory() as data:
        game = Game(program, data)
        game.run("wait 1")
        check(keys(game)["focus"] is None and keys(game)["cursor"] is None, "nothing shows before a key")

        # The settings' switches take the focus too: Enter flips music off and on.
        focus_on(game, "Canvas/Main/Settings")
        key(game, "return")
        game.run("wait 0.5")
        focus_on(game, "Canvas/settings/Panel/Music/Toggle")
        for on in (False, True):
            key(game, "return")
            game.run("wait 0.3")
            check(game.state()["sound"]["music"] is on, f"Enter set the music switch {'on' if on else 'off'}")
        key(game, "back")
        game.run("wait 0.5")
        check(game.state()["popups"] == [], "the back key closed the settings")

        focus_on(game, "Canvas/Main/Play")
        game.run("wait 0.3")
        if shots:
            game.run(f"screenshot {picture('focused_play_button.png')}")
        key(game, "return")
        game.run("wait 0.5")
        s = game.state()
        check(s["screen"] == "game" and s["popups"] == ["start_hint"], f"Enter pressed play: {s['screen']} {s['popups']}")
        check(all(p.startswith("Canvas/start_hint/") for p in s["keyboard"]["focusable"]),
              f"the focus stays inside the popup: {s['keyboard']['focusable']}")
        focus_on(game, "Canvas/start_hint/Panel/Start")
        key(game, "return")
        game.run("wait 0.5")
        s = wait_until_still(game)
        check(s["popups"] == [] and s["level"]["number"] == 1, "level 1 is in play")

        key(game, "left")
        at = keys(game)["cursor"]
        check(at is not None, "the first arrow shows the cursor")
        if shots:
            game.run(f"screenshot {picture('board_cursor.png')}")

        # The letter hint by its number key, through its button.
        letters = s["hints"]["letter"]
        key(game, "1")
        s = wait_until_still(game)
        check(s["hints"]["letter"] == letters - 1, f"key 1 used a letter hint: {letters} -> {s['hints']['letter']}")

        # Escape cancels a selection and leaves the level alone.
        key(game, "space")
        key(game, "space" if not keys(game)["selecting"] else "right")
        check(keys(game)["selecting"], "a selection is going on")
        key(game, "back")
        s = game.state()
        check(not s["keyboard"]["selecting"] and s["screen"] == "game" and s["level"]["found"] == [],
              "Escape cancelled the selection only")

        # The mouse hides the cursor; the next arrow brings it back.
        game.run("move 540 200")
        check(keys(game)["cursor"] is None, "the mouse hid the cursor")

        shot = picture("selection_by_keys.png")
        for _ in range(30):
            s = wait_until_still(game)
            if s["level"]["complete"]:
                break
            if not s["level"]["selectable"]:
                game.run("wait 1")
                continue
            if keys(game)["cursor"] is None:
                key(game, "left")
            found = len(s["level"]["found"])
            select_by_keys(game, s["level"]["selectable"][0], shot)
            shot = None
            s = wait_until_still(game)
            check(len(s["level"]["found"]) == found + 1 or s["level"]["complete"], "the word was found")
        check(s["level"]["complete"], "level 1 played to its end by keys")
        check(s["lastCompletedLevel"] == 1, "level 1 completed")

        game.run("wait 3")
        s = game.state()
        check(s["levelComplete"]["showing"], "the level-complete screen shows")
        check(s["keyboard"]["cursor"] is None, "no cursor over the level-complete screen")
        focus_on(game, "Canvas/Game/level_complete/next_level_button", back=True)
        key(game, "return")
        game.run("wait 1")
        s = game.state()
        check(s["level"]["number"] == 2, f"Enter on the next-level button started level 2: {s['level']['number']}")
        check(game.quit() == 0, "the game quits cleanly")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2] if len(sys.argv) > 2 else None)
