"""The store's ways of earning coins as a new player meets them: the daily gift
is not due on the first day, so its card does nothing; with the game left
running into the next day it leaves the store for the gift boxes; the extra-words card opens the extra-words meter;
the packs card plays the next level from the menu; the close cross and the done
button close the store. The wheel's card is driven by the wheel's own run."""

import sys
import tempfile

from game import Game, check


def open_store(game):
    game.run("tap Canvas/Main/Store/Button")
    game.run("wait 0.5")
    check(game.state()["popups"] == ["store"], "the store opens")


def after_tap(game, path):
    game.run(f"tap {path}")
    game.run("wait 0.5")
    return game.state()


def main(program):
    with tempfile.TemporaryDirectory() as data:
        game = Game(program, data)
        game.run("wait 1")
        open_store(game)
        s = after_tap(game, "Canvas/store/Panel/DailyGift")
        check(s["popups"] == ["store"], f"no gift is due on the first day, so the store stays: {s['popups']}")
        s = after_tap(game, "Canvas/store/Panel/ExtraWords")
        check(s["popups"] == ["extra_words"], f"the extra-words card opens the meter: {s['popups']}")
        game.run("key back")
        game.run("wait 0.5")
        open_store(game)
        s = after_tap(game, "Canvas/store/Panel/Close")
        check(s["popups"] == [], f"the cross closes the store: {s['popups']}")
        open_store(game)
        s = after_tap(game, "Canvas/store/Panel/Done")
        check(s["popups"] == [], f"the done button closes the store: {s['popups']}")
        open_store(game)
        s = after_tap(game, "Canvas/store/Panel/Packs")
        check(s["screen"] == "game" and s["popups"] != ["store"], f"the packs card plays on: {s['screen']}")
        game.quit()

        game = Game(program, data)
        game.run("wait 1")
        game.run("clock advance 86400")  # the game left running into the next day
        game.run("wait 1")
        check(game.state()["dailyGift"]["due"], "the gift is due")
        open_store(game)
        s = after_tap(game, "Canvas/store/Panel/DailyGift")
        check(s["popups"] == ["daily_gift"], f"the gift card leaves the store for the gift boxes: {s['popups']}")
    print("the store's cards lead to the gift, the extra words and play, and the store closes")


if __name__ == "__main__":
    main(sys.argv[1])
