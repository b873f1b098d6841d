"""Runs one script several times, each in a fresh folder, and passes when every run
ends the same way, prints the same bytes and draws the same pictures: a scripted run
with a given seed must not depend on how fast threads, disks or the network were.

same_every_run.py PROGRAM SCRIPT [--runs N] [--keep DIR]: --keep copies the first
run's pictures into DIR for a person to look at."""

import argparse
import difflib
import os
import shutil
import subprocess
import sys
import tempfile


def run_once(program, script):
    """Exit code, standard output and the pictures (name -> bytes) of one run."""
    with tempfile.TemporaryDirectory() as folder:
        # The same relative data folder every time, so no path differs between runs.
        done = subprocess.run([program, "--headless", "--data-dir", "data", "--script", script],
                              cwd=folder, capture_output=True, timeout=300)
        pictures = {}
        for name in sorted(os.listdir(folder)):
            if name.endswith(".png"):
                with open(os.path.join(folder, name), "rb") as f:
                    pictures[name] = f.read()
        return done.returncode, done.stdout, done.stderr, pictures


def first_difference(a, b):
    lines = difflib.unified_diff(a.decode(errors="replace").splitlines(),
                                 b.decode(errors="replace").splitlines(), "run 1", "run N", n=0, lineterm="")
    return "\n".join(list(lines)[:8])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("script")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--keep")
    args = parser.parse_args()
    script = os.path.abspath(args.script)
    args.program = os.path.abspath(args.program)
    first = run_once(args.program, script)
    code, out, err, pictures = first
    if code != 0:
        print(f"run 1 exited with {code}:\n{out.decode(errors='replace')}\n{err.decode(errors='replace')}")
        return 1
    if not pictures:
        print("run 1 drew no picture")
        return 1
    if args.keep:
        os.makedirs(args.keep, exist_ok=True)
        for name, data in pictures.items():
            with open(os.path.join(args.keep, name), "wb") as f:
                f.write(data)
    for n in range(2, args.runs + 1):
        again = run_once(args.program, script)
        if again[0] != code:
            print(f"run {n} exited with {again[0]}, run 1 with {code}")
            return 1
        if again[1] != out:
            print(f"run {n} printed other output:\n{first_difference(out, again[1])}")
            return 1
        if again[2] != err:
            print(f"run {n} wrote other errors:\n{first_difference(err, again[2])}")
            return 1
        if again[3] != pictures:
            print(f"run {n} drew other pictures: {sorted(again[3])} vs {sorted(pictures)}")
            return 1
    print(f"{args.runs} runs, {len(out.splitlines())} lines of output and {len(pictures)} pictures alike")
    return 0


if __name__ == "__main__":
    sys.exit(main())
