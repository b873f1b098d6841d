"""The real game against its data folder: a level finished and then a killed
process (no pause, no quit) keeps the level; files that are not what they seem
(a folder, a FIFO, a link to /dev/zero, a runaway size, nesting 100,000 deep)
are kept aside and cost no progress; a second copy on a folder in use exits, or
runs without writing there when asked."""

import fcntl
import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile

from game import Game, check, content_dir, play_level

SAVE = json.dumps({"game_manager": {
    "last_level_completed": 2, "num_coins": 250, "num_levels_till_next_ad": 1, "extra_letters": 0,
    "hint_amounts": [{"key": "letter", "value": 1}], "level_save_data": [], "CompletedLevels": "[1,2]",
    "CurrentRandomLevel": 3}})
SCRIPT = "wait 1\nstate\nlog\napp pause\n"
PLAY = "wait 1\ntap Canvas/Main/Play\nwait 1\nstate\nlog\n"


def run(program, data, *flags, commands=SCRIPT):
    """One scripted run over `data`: (exit code, output, the last state)."""
    with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as script:
        script.write(commands)
    try:
        done = subprocess.run([program, "--headless", "--data-dir", data, "--script", script.name, *flags],
                              capture_output=True, text=True, encoding="utf-8", timeout=60)
    finally:
        os.unlink(script.name)
    states = [json.loads(line[len("state "):]) for line in done.stdout.splitlines() if line.startswith("state ")]
    state = states[-1] if states else None
    return done.returncode, done.stdout + done.stderr, state


def make(path, what):
    if what == "folder":
        os.makedirs(os.path.join(path, "inside"))
    elif what == "fifo":
        os.mkfifo(path)
    elif what == "zeros":
        os.symlink("/dev/zero", path)
    elif what == "huge":
        with open(path, "w") as f:
            f.write('{"pad":"' + "x" * (5 << 20) + '"}')
    elif what == "deep":
        with open(path, "w") as f:
            f.write('{"x":' + "[" * 100000 + "]" * 100000 + "}")


def saved_coins(data):
    with open(os.path.join(data, "save.json"), encoding="utf-8") as f:
        return json.load(f)["game_manager"]["num_coins"]


def hostile_data_files(program):
    cases = [("save.json", kind, "save.json.bak") for kind in ["folder", "fifo", "zeros", "huge", "deep"]]
    cases += [("save.json.bak", "folder", "save.json"), ("settings.json", "folder", "save.json"),
              ("settings.json", "fifo", "save.json"), ("settings.json", "deep", "save.json")]
    for name, kind, good in cases:
        with tempfile.TemporaryDirectory() as data:
            make(os.path.join(data, name), kind)
            with open(os.path.join(data, good), "w") as f:
                f.write(SAVE)
            code, output, state = run(program, data)
            what = f"{name} as {kind}"
            check(code == 0 and state is not None, f"{what}: the game starts ({code}): {output[-2000:]}")
            check(state["coins"] == 250 and state["lastCompletedLevel"] == 2, f"{what}: the progress is read")
            check(saved_coins(data) == 250, f"{what}: the pause writes the progress")
            kept = [n for n in os.listdir(data) if n.startswith(name + ".broken-") or n.startswith(name + ".bad-")]
            check(len(kept) == 1, f"{what}: kept aside, not lost: {os.listdir(data)}")


def hostile_content_files(program):
    content = content_dir(program)
    for name in ["levels/0001.txt", "extra-words.idx"]:
        with tempfile.TemporaryDirectory() as scratch:
            copy = os.path.join(scratch, "content")
            shutil.copytree(content, copy)
            os.remove(os.path.join(copy, name))
            make(os.path.join(copy, name), "folder")
            data = os.path.join(scratch, "data")
            code, output, state = run(program, data, "--content", copy, commands=PLAY)
            check(code == 0 and state and state["scene"] == "Game",
                  f"{name} as a folder: the game starts: {output[-2000:]}")
            check("[Files] cannot read" in output and "it is a folder" in output, f"{name}: the refusal is logged")


def killed_after_a_level(program):
    with tempfile.TemporaryDirectory() as data:
        game = Game(program, data)
        game.run("wait 1")
        game.run("tap Canvas/Main/Play")
        game.run("wait 0.5")
        game.run("tap Canvas/start_hint/Panel/Start")
        game.run("wait 0.5")
        check(play_level(game)["level"]["complete"], "level 1 is played to its end")
        game.run("frames 1")
        game.proc.send_signal(signal.SIGKILL)  # a crash, a power cut: no pause, no quit
        game.proc.wait(timeout=60)
        game = Game(program, data)
        game.run("wait 1")
        check(game.state()["lastCompletedLevel"] == 1, "the finished level survives the kill")
        game.quit()


def folder_in_use(program):
    with tempfile.TemporaryDirectory() as data:
        with open(os.path.join(data, "save.json"), "w") as f:
            f.write(SAVE)
        with open(os.path.join(data, ".lock"), "w") as holder:
            fcntl.flock(holder, fcntl.LOCK_EX | fcntl.LOCK_NB)  # the first copy
            code, output, state = run(program, data)
            check(code == 3 and state is None, f"a second copy exits ({code})")
            check("is in use by another copy of the game" in output, f"and says why: {output}")
            before = sorted(os.listdir(data))
            code, output, state = run(program, data, "--no-save-if-busy")
            check(code == 0 and state["coins"] == 250, f"asked, it runs on what it reads ({code})")
            check(sorted(os.listdir(data)) == before, f"and writes nothing there: {os.listdir(data)}")
            with open(os.path.join(data, "save.json")) as f:
                check(f.read() == SAVE, "the first copy's save is untouched")
        code, output, state = run(program, data)
        check(code == 0 and state["coins"] == 250, "once the first copy is gone the folder is free")


def main(program):
    killed_after_a_level(program)
    folder_in_use(program)
    hostile_data_files(program)
    hostile_content_files(program)
    print("the data folder kept the player's progress in every case")


if __name__ == "__main__":
    main(sys.argv[1])
