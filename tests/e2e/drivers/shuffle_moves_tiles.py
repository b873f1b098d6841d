"""After a found word the board is shuffled with the hint button: the tiles on
screen move to the new board (tilesMoving rises) instead of the board being laid
out again, the grid keeps its cells, and the same letters stay on it."""

import sys
import tempfile
from collections import Counter

from game import Game, check, drag_word, wait_until_still


def letters(rows):
    return Counter(ch for row in rows for ch in row if ch != "-")


def shuffle_and_watch(game, before):
    """Shuffles with the hint button and checks the tiles move; returns the state at rest."""
    rows = before["grid"]["rows"]
    game.run("tap Canvas/Game/HintBar/Shuffle")
    moving = None
    for _ in range(600):  # the new board comes from a worker thread; wait for it generously
        game.run("frames 1")
        s = game.state()
        if s["grid"]["tilesMoving"] > 0:
            moving = s
            break
    check(moving is not None, f"the tiles never moved after the shuffle of {rows}")
    check(moving["hints"]["shuffle"] == before["hints"]["shuffle"] - 1, "one shuffle taken from stock")
    moved_rows = moving["grid"]["rows"]
    check(len(moved_rows) >= len(rows) and all(len(r) >= len(rows[0]) for r in moved_rows),
          f"the grid keeps its cells: {rows} -> {moved_rows}")
    check(letters(moved_rows) == letters(rows), f"the same letters: {rows} -> {moved_rows}")
    after = wait_until_still(game)
    check(after["grid"]["rows"] == moved_rows, "the cells were final as the tiles began to move")
    return after


def main(program):
    with tempfile.TemporaryDirectory() as data:
        game = Game(program, data)
        game.run("wait 1")
        game.run("tap Canvas/Main/Play")
        game.run("wait 0.5")
        game.run("tap Canvas/start_hint/Panel/Start")
        game.run("wait 1")
        s = wait_until_still(game)
        check(s["level"]["selectable"], f"a word to find: {s['grid']['rows']}")
        drag_word(game, s["level"]["selectable"][0])
        game.run("wait 1")
        before = wait_until_still(game)
        check(len(before["level"]["found"]) == 1, f"one word found: {before['level']['found']}")
        # Shuffled boards of these words mostly differ in size from the board they replace.
        for _ in range(3):
            before = shuffle_and_watch(game, before)
        check(before["level"]["selectable"], "a word can still be found")
        drag_word(game, before["level"]["selectable"][0])
        game.run("wait 1")
        s = wait_until_still(game)
        check(len(s["level"]["found"]) == 2, f"a word found on the shuffled board: {s['level']['found']}")
        game.quit()
    print("a shuffle moved the tiles")


if __name__ == "__main__":
    main(sys.argv[1])
