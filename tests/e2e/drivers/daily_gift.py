"""The daily gift over several starts of the game on one data folder: a new
player gets none on the first day, the next UTC day opens the gift boxes and
the chosen box pays once, a second start on that day and a clock set back open
nothing, and the day after opens them again. Each run starts at the same device
time, so the clock is moved before the game scene is built."""

import json
import os
import sys
import tempfile

from game import Game, check


def start(program, data, clock=None):
    game = Game(program, data)
    if clock:
        game.run(clock)
    game.run("wait 1")
    return game, game.state()


def main(program, shots=None):
    if shots:
        os.makedirs(shots, exist_ok=True)
    with tempfile.TemporaryDirectory() as data:
        game, s = start(program, data)
        check(s["popups"] == [] and not s["dailyGift"]["due"], f"no gift on the first day: {s['dailyGift']}")
        check(s["dailyGift"]["stamp"] == "20260101", "a new player is stamped with the first day")
        game.quit()

        game, s = start(program, data, "clock advance 86400")
        check(s["popups"] == ["daily_gift"], f"the next day opens the gift boxes: {s['popups']}")
        if shots:
            game.run(f"screenshot {os.path.join(shots, 'gift_boxes.png')}")
        coins, hints = s["coins"], s["hints"]
        game.run("tap Canvas/daily_gift/Panel/Content/Boxes/Box1")
        game.run("tap Canvas/daily_gift/Panel/Content/Boxes/Box0")  # one box per opening
        game.run("wait 2.4")
        if shots:
            game.run(f"screenshot {os.path.join(shots, 'gift_reveal.png')}")
        game.run("wait 3")
        s = game.state()
        gift = s["dailyGift"]["lastGift"]
        check(s["popups"] == [] and s["dailyGift"]["stamp"] == "20260102" and not s["dailyGift"]["due"],
              f"the gift is taken and today stamped: {s['dailyGift']}")
        if gift["id"] == "coin":
            check(50 <= gift["amount"] <= 199 and s["coins"] == coins + gift["amount"],
                  f"a coin gift pays 50 to 199 once: {coins} -> {s['coins']}, {gift}")
        else:
            check(s["hints"][gift["id"]] == hints[gift["id"]] + gift["amount"], f"a hint gift: {gift}")
        game.quit()

        for clock, what in (("clock advance 100000", "a second start on the same day"),
                            ("clock advance -172800", "a clock set back")):
            game, s = start(program, data, clock)
            check(s["popups"] == [] and not s["dailyGift"]["due"], f"{what} opens nothing: {s['dailyGift']}")
            game.quit()

        game, s = start(program, data, "clock set 2026-01-03T00:00:00Z")
        check(s["popups"] == ["daily_gift"], "the day after opens the boxes again")
        game.run("key back")
        check(game.state()["popups"] == ["daily_gift"], "the back key does not put the gift off")
        game.quit()

        with open(os.path.join(data, "save.json"), encoding="utf-8") as f:
            check(json.load(f)["daily_gift_manager"] == {"timestamp": "20260102"}, "the stored date")
    print("a daily gift was taken on the next day, once")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2] if len(sys.argv) > 2 else None)
