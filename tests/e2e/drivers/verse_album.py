"""The verse album as a player meets it: its control on the home screen clear of
every other one, the album with every verse still locked, scrolled by a drag;
the first verse level (12) played to its end, its level-complete screen opening
the album at that verse, whole, while a later verse stays locked; the album the
same after a restart. A second player far into the game sees a long album,
mostly whole. Screenshots go to the folder given, for looking at."""

import json
import os
import sys
import tempfile

from game import Game, check, play_level, rect, wait_until_still

FIRST_VERSE = 12
COUPLET_12 = ["توانا بود هر که دانا بود", "ز دانش دل پیر برنا بود"]
LATER_VERSE = 16


def overlaps(a, b):
    ax, ay, aw, ah = a
    bx, by, bw, bh = b
    return ax < bx + bw and bx < ax + aw and ay < by + bh and by < ay + ah


def home_controls(game):
    """The active children of the home screen with their rectangles, but the
    decorations behind everything."""
    lines = game.run("tree Canvas/Main")
    controls = {}
    for line in lines[1:]:
        if not line.startswith("  ") or line.startswith("   ") or "[inactive]" in line:
            continue
        name = line.strip().split(" ")[0]
        if name in ("Decoration", "StarTop", "StarBottom"):
            continue
        controls[name] = rect(game, f"Canvas/Main/{name}")
    return controls


def verses(album):
    return {v["level"]: v for poet in album["poets"] for v in poet["verses"]}


def open_album_from_home(game):
    game.run("tap Canvas/Main/Album")
    game.run("wait 0.5")
    s = game.state()
    check(s["popups"] == ["poet"], f"the album opens: {s['popups']}")
    return s["album"]


def close_album(game):
    game.run("tap Canvas/poet/Panel/Close")
    game.run("wait 0.5")
    check(game.state()["popups"] == [], "the album closes")


def new_player(program, shots):
    with tempfile.TemporaryDirectory() as data:
        game = Game(program, data)
        game.run("wait 1")
        controls = home_controls(game)
        check("Album" in controls, f"the album's control is on the home screen: {sorted(controls)}")
        for name, box in controls.items():
            if name != "Album":
                check(not overlaps(controls["Album"], box), f"the album's control overlaps {name}: {box}")
        game.run(f"screenshot {shots}/album_home.png")

        album = open_album_from_home(game)
        check(album["completed"] == 0 and album["verses"] >= 100, f"a new player's album: {album['completed']}"
              f" of {album['verses']}")
        check(all(not v["unlocked"] for v in verses(album).values()), "every verse is locked")
        check(album["scroll"] == 0 and album["maxScroll"] > 10000, f"a long list, at its top: {album['scroll']}"
              f" of {album['maxScroll']}")
        game.run(f"screenshot {shots}/album_locked.png")
        game.run("press 540 1300")
        for y in (1200, 1000, 800, 600):
            game.run(f"move 540 {y}")
        game.run("release 540 600")
        game.run("wait 0.5")
        check(game.state()["album"]["scroll"] > 500, "a drag up scrolls the list down")
        close_album(game)

        # Levels 1 to 11 ask for words; their level-complete screens have no album control.
        game.run("tap Canvas/Main/Play")
        game.run("wait 0.5")
        for number in range(1, FIRST_VERSE + 1):
            if game.state()["popups"] == ["start_hint"]:
                game.run("tap Canvas/start_hint/Panel/Start")
                game.run("wait 0.5")
            s = wait_until_still(game)
            check(s["level"]["number"] == number, f"level {number} in play, not {s['level']['number']}")
            play_level(game)
            game.run("wait 1")
            s = game.state()
            check(s["levelComplete"]["showing"], f"level {number} is complete")
            check(s["levelComplete"]["albumButton"] == (number == FIRST_VERSE),
                  f"level {number} (type {s['level']['type']}): album control {s['levelComplete']['albumButton']}")
            if number < FIRST_VERSE:
                game.run("tap Canvas/Game/level_complete/next_level_button")
                game.run("wait 1.5")

        game.run(f"screenshot {shots}/album_level_complete.png")
        game.run("tap Canvas/Game/level_complete/paper/album_button")
        game.run("wait 0.5")
        s = game.state()
        check(s["popups"] == ["poet"], f"the level-complete screen opens the album: {s['popups']}")
        album = s["album"]
        lines = verses(album)
        check(lines[FIRST_VERSE] == {"level": FIRST_VERSE, "unlocked": True, "couplet": COUPLET_12},
              f"level 12's couplet, whole: {lines[FIRST_VERSE]}")
        check(lines[LATER_VERSE] == {"level": LATER_VERSE, "unlocked": False}, f"a later verse: {lines[LATER_VERSE]}")
        check(album["completed"] == 1, f"one verse completed: {album['completed']}")
        check(album["scroll"] > 0, "the album opens at the verse just completed, below the first poet's")
        game.run(f"screenshot {shots}/album_first_verse.png")
        close_album(game)
        check(game.state()["levelComplete"]["showing"], "back on the level-complete screen")
        check(game.quit() == 0, "the game quits cleanly")

        game = Game(program, data)
        game.run("wait 1")
        album = open_album_from_home(game)
        check(verses(album)[FIRST_VERSE]["unlocked"] and not verses(album)[LATER_VERSE]["unlocked"],
              "the album is the same after a restart")
        check(album["scroll"] == 0, "from the home screen it opens at the top")
        game.quit()


def far_player(program, shots):
    completed = list(range(1, 301))
    save = {"game_manager": {
        "last_level_completed": 300, "num_coins": 500, "num_levels_till_next_ad": 8, "extra_letters": 0,
        "hint_amounts": [], "level_save_data": [], "CompletedLevels": json.dumps(completed),
        "CurrentRandomLevel": 301}}
    with tempfile.TemporaryDirectory() as data:
        with open(os.path.join(data, "save.json"), "w", encoding="utf-8") as f:
            json.dump(save, f)
        game = Game(program, data)
        game.run("wait 1")
        album = open_album_from_home(game)
        lines = verses(album)
        check(all(v["unlocked"] == (level <= 300) for level, v in lines.items()), "the verses up to level 300 are whole")
        check(all(len(v["couplet"]) == 2 for v in lines.values() if v["unlocked"]), "each with its two half-lines")
        game.run(f"screenshot {shots}/album_long.png")
        game.run("press 540 1300")
        for y in (1100, 900, 700, 500):
            game.run(f"move 540 {y}")
        game.run("release 540 500")
        game.run("wait 3")
        game.run(f"screenshot {shots}/album_long_scrolled.png")
        game.quit()


def main(program, shots):
    os.makedirs(shots, exist_ok=True)
    new_player(program, shots)
    far_player(program, shots)
    print("the verse album: locked, scrolled, the first verse unlocked from its level, a long album")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
