"""The game as a player installs it: the files in their places, the version, the
settings an earlier build kept in the data folder carried over to the settings
folder, the window reaching the home screen, and level 1 played to the end with
the installed program.

Usage: installed.py PROGRAM VERSION            (an installed game, e.g. /usr/games/vajeh)
       installed.py --install BUILD VERSION    (cmake --install BUILD into a new prefix first)
"""

import json
import os
import subprocess
import sys
import tempfile

import play_first_levels
from game import check, content_dir


def install(build, prefix):
    """Installs the build into prefix and checks what lands where; returns the game."""
    subprocess.run(["cmake", "--install", build, "--prefix", prefix], check=True, stdout=subprocess.DEVNULL)
    for path in ["bin/vajeh", "bin/vajeh-tools", "share/vajeh/content/packs.json", "share/vajeh/content/game.json",
                 "share/vajeh/content/extra-words.idx", "share/vajeh/assets/art/brand/emblem.svg",
                 "share/vajeh/assets/sounds/btn-click.ogg", "share/applications/vajeh.desktop",
                 "share/icons/hicolor/scalable/apps/vajeh.svg", "share/icons/hicolor/48x48/apps/vajeh.png",
                 "share/doc/vajeh/copyright"]:
        check(os.path.isfile(os.path.join(prefix, path)), f"{path} is installed")
    metainfo = os.listdir(os.path.join(prefix, "share", "metainfo"))
    check(len(metainfo) == 1 and metainfo[0].endswith(".metainfo.xml"), f"one metainfo file: {metainfo}")
    for root, dirs, files in os.walk(os.path.join(prefix, "share", "vajeh")):
        for name in dirs + files:
            check(name != "CMakeFiles" and not name.endswith((".cmake", ".stamp")),
                  f"the build's own file {os.path.join(root, name)} is not installed")
    return os.path.join(prefix, "bin", "vajeh")


def run_script(program, env, *lines):
    with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as script:
        script.write("\n".join(lines) + "\n")
    try:
        done = subprocess.run([program, "--headless", "--script", script.name], env=env, capture_output=True,
                              text=True, encoding="utf-8", timeout=120)
    finally:
        os.unlink(script.name)
    check(done.returncode == 0, f"the run ends well: {done.returncode} {done.stderr}")
    return done.stdout


def settings_move_to_their_folder(program):
    """A player of an older version had settings.json beside the saves; the new
    version reads them there and writes them to the settings folder."""
    with tempfile.TemporaryDirectory() as home:
        env = {k: v for k, v in os.environ.items() if not k.startswith("XDG_")}
        env["HOME"] = home
        data = os.path.join(home, ".local", "share", "vajeh")
        os.makedirs(data)
        former = os.path.join(data, "settings.json")
        with open(former, "w") as f:
            f.write('{"notifications_permitted": 0}')
        out = run_script(program, env, "wait 1", "state", "app quit")
        state = json.loads(next(line for line in out.splitlines() if line.startswith("state "))[len("state "):])
        check(state["screen"] == "main", f"the menu shows: {state['screen']}")
        check(state["notifications"]["permissionGranted"] is False, "the former settings were read")
        with open(os.path.join(home, ".config", "vajeh", "settings.json")) as f:
            check(json.load(f).get("notifications_permitted") == 0, "and written to ~/.config/vajeh")
        with open(former) as f:
            check(f.read() == '{"notifications_permitted": 0}', "the former file is left as it was")
        check(os.path.isfile(os.path.join(data, "save.json")), "the saves stay in ~/.local/share/vajeh")


def window_reaches_the_menu(program):
    """The windowed game, on SDL's dummy drivers, shows its home screen and quits."""
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    with tempfile.TemporaryDirectory() as data:
        done = subprocess.run([program, "--frames", "5", "--data-dir", data], env=env, capture_output=True,
                              text=True, encoding="utf-8", timeout=60)
    check(done.returncode == 0, f"the window run ends well: {done.returncode} {done.stderr}")
    check("Showing screen main" in done.stderr and "[error]" not in done.stderr,
          f"the window shows the home screen without an error: {done.stderr}")


def main(args):
    with tempfile.TemporaryDirectory() as prefix:
        if args[0] == "--install":
            program, version = install(args[1], prefix), args[2]
        else:
            program, version = args
        shown = subprocess.run([program, "--version"], capture_output=True, text=True, check=True).stdout
        check(shown == f"vajeh {version}\n", f"the version: {shown!r}")
        check(os.path.isfile(os.path.join(content_dir(program), "packs.json")), "the content is found beside it")
        settings_move_to_their_folder(program)
        window_reaches_the_menu(program)
        play_first_levels.main(program)
    print(f"{program} {version} is installed and plays")


if __name__ == "__main__":
    main(sys.argv[1:])
