"""A content folder, made here from the shipped levels, with levels that cannot be
played between good ones: a word holding U+0000, a level without words and a
malformed type line. The player finishes level 1, and the next-level button
skips the three (each logged) to level 5, whose unknown type 99 is played as a
level of words. After level 5 comes level 6, and a restart continues there."""

import json
import os
import shutil
import sys
import tempfile

from game import Game, check, content_dir, play_level, wait_until_still


def make_content(shipped, folder):
    """Levels 1, 6 and the words of 5 come from the shipped levels 1, 2 and 3."""
    def shipped_level(number):
        with open(os.path.join(shipped, "levels", f"{number:04d}.txt"), "rb") as f:
            return f.read()

    hint_type_answer = b"\xd9\x85\xdb\x8c\xd9\x88\xd9\x87\n0\n\xd8\xb3\xdb\x8c\xd8\xa8\n"  # میوه / 0 / سیب
    level5 = shipped_level(3).split(b"\n")
    level5[1] = b"99"
    levels = [
        shipped_level(1),
        hint_type_answer + "سیب\nس".encode() + b"\x00" + "ب".encode(),
        hint_type_answer + b"\n  \n",
        b"h\nx\na\n" + "سیب".encode(),
        b"\n".join(level5),
        shipped_level(2),
    ]
    os.makedirs(os.path.join(folder, "levels"))
    files = []
    for number, text in enumerate(levels, start=1):
        name = f"levels/{number:04d}.txt"
        with open(os.path.join(folder, name), "wb") as f:
            f.write(text)
        files.append(name)
    manifest = {"format": 1, "packs": [{"name": "آزمون", "displayName": "آزمون", "source": "pack01.txt",
                                        "levelFiles": files}]}
    with open(os.path.join(folder, "packs.json"), "w", encoding="utf-8") as f:
        json.dump(manifest, f, ensure_ascii=False)
    shutil.copy(os.path.join(shipped, "game.json"), folder)


def start_level(game):
    game.run("tap Canvas/start_hint/Panel/Start")
    game.run("wait 0.5")
    return wait_until_still(game)


def main(program):
    shipped = content_dir(program)
    with tempfile.TemporaryDirectory() as data, tempfile.TemporaryDirectory() as content:
        make_content(shipped, content)
        game = Game(program, data, "--content", content)
        game.run("wait 1")
        game.run("tap Canvas/Main/Play")
        game.run("wait 0.5")
        s = start_level(game)
        check(s["level"]["number"] == 1, "level 1 is in play")
        s = play_level(game)
        check(s["level"]["complete"], "level 1 is complete")
        game.run("wait 1")
        check(game.state()["skippedLevels"] == [], "nothing is skipped before level 2 is asked for")

        game.run("tap Canvas/Game/level_complete/next_level_button")
        game.run("wait 1.5")
        log = "\n".join(game.run("log"))
        s = start_level(game)
        check(s["level"]["number"] == 5, f"levels 2 to 4 are skipped, got level {s['level']['number']}")
        check(s["skippedLevels"] == [2, 3, 4], f"skipped: {s['skippedLevels']}")
        check(s["lastCompletedLevel"] == 4, "skipped levels count as completed")
        for number, reason in [(2, "holds U+0000, which no cell can take"), (3, "the level has no words"),
                               (4, "line 1 (the level type) is not a decimal integer")]:
            check(f"[GameManager] level {number} cannot be played (" in log and reason in log,
                  f"level {number} is logged as unplayable: {log}")
        check("unknown level type 99" in log, f"the unknown type is logged: {log}")
        check(s["level"]["type"] == 99 and s["grid"]["rows"], "level 5 has a board")
        screenshot = os.environ.get("VAJEH_E2E_SCREENSHOT")
        if screenshot:
            game.run(f"screenshot {screenshot}")

        s = play_level(game)
        check(s["level"]["complete"], "level 5 can be finished")
        game.run("wait 1")
        game.run("tap Canvas/Game/level_complete/next_level_button")
        game.run("wait 1.5")
        s = start_level(game)
        check(s["level"]["number"] == 6, f"level 6 follows, got {s['level']['number']}")
        check(game.quit() == 0, "the game quits cleanly")

        game = Game(program, data, "--content", content)
        game.run("wait 1")
        game.run("tap Canvas/Main/Play")
        game.run("wait 0.5")
        s = game.state()
        check(s["level"]["number"] == 6 and s["skippedLevels"] == [], "a restart continues with level 6")
        game.quit()
    print("skipped levels 2 to 4 and played levels 5 and 6")


if __name__ == "__main__":
    main(sys.argv[1])
