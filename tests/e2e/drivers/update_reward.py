"""The update reward over starts of the game: a fresh installation settles the
version without a reward; a player whose stored "__V" is an earlier version sees
"UpdateReward", and closing it unclaimed keeps it for the next start; claiming
pays 60 coins once and settles the version; a player from before the reward
("__V" 0 beside a save) gets nothing."""

import json
import os
import sys
import tempfile

from game import Game, check


def set_stored_version(data, version):
    path = os.path.join(data, "settings.json")
    settings = {}
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            settings = json.load(f)
    settings["__V"] = version
    with open(path, "w", encoding="utf-8") as f:
        json.dump(settings, f)


def start(program, data):
    game = Game(program, data)
    game.run("wait 1")
    return game, game.state()


def main(program, shots=None):
    if shots:
        os.makedirs(shots, exist_ok=True)
    with tempfile.TemporaryDirectory() as data:
        game, s = start(program, data)
        check(s["popups"] == [] and s["updateReward"]["__V"] == s["updateReward"]["nextVersion"],
              f"a fresh installation settles the version quietly: {s['updateReward']}")
        version = s["updateReward"]["nextVersion"]
        game.quit()

        set_stored_version(data, version - 1)
        game, s = start(program, data)
        check(s["popups"] == ["UpdateReward"], f"an earlier version sees the reward: {s['popups']}")
        game.run("key back")
        check(game.state()["updateReward"]["__V"] == version - 1, "closed unclaimed, nothing is settled")
        game.quit()

        game, s = start(program, data)
        check(s["popups"] == ["UpdateReward"], "so it is offered again")
        if shots:
            game.run(f"screenshot {os.path.join(shots, 'update_reward.png')}")
        coins = s["coins"]
        game.run("tap Canvas/UpdateReward/Panel/Claim")
        game.run("tap Canvas/UpdateReward/Panel/Claim")  # during the fade-out
        game.run("wait 1.5")
        s = game.state()
        check(s["coins"] == coins + 60, f"the claim pays 60 coins once: {coins} -> {s['coins']}")
        check(s["updateReward"]["__V"] == version and s["popups"] == [], f"and settles: {s['updateReward']}")
        game.quit()

        game, s = start(program, data)
        check(s["popups"] == [], "nothing more for this version")
        game.quit()

        set_stored_version(data, 0)
        game, s = start(program, data)
        check(s["popups"] == [] and s["updateReward"]["__V"] == 0, "a player from before the reward gets none")
        game.quit()
    print("the update reward was paid once")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2] if len(sys.argv) > 2 else None)
