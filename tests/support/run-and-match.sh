#!/usr/bin/env bash
# run-and-match.sh EXPECTED_EXIT [PATTERN...] -- COMMAND...
# Runs COMMAND and passes when it exits with EXPECTED_EXIT and its output (stdout
# and stderr together) matches every PATTERN (grep -E); a PATTERN that starts with
# ! must not match. An argument @TMPDIR@ of COMMAND becomes a fresh folder, removed
# afterwards (the game's data folder in scripted runs).
set -u
expected=$1
shift
patterns=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
  patterns+=("$1")
  shift
done
if [ $# -lt 2 ]; then
  echo "usage: run-and-match.sh EXPECTED_EXIT [PATTERN...] -- COMMAND..."
  exit 2
fi
shift
scratch=""
trap '[ -z "$scratch" ] || rm -rf "$scratch"' EXIT
command=()
for arg in "$@"; do
  if [ "$arg" = "@TMPDIR@" ]; then
    [ -n "$scratch" ] || scratch=$(mktemp -d)
    arg=$scratch
  fi
  command+=("$arg")
done
output=$("${command[@]}" 2>&1)
status=$?
printf '%s\n' "$output"
if [ "$status" -ne "$expected" ]; then
  echo "run-and-match: exit code $status, expected $expected"
  exit 1
fi
for pattern in "${patterns[@]}"; do
  if [ "${pattern:0:1}" = "!" ]; then
    if grep -q -E -- "${pattern:1}" <<<"$output"; then
      echo "run-and-match: output has /${pattern:1}/"
      exit 1
    fi
  elif ! grep -q -E -- "$pattern" <<<"$output"; then
    echo "run-and-match: output lacks /$pattern/"
    exit 1
  fi
done
