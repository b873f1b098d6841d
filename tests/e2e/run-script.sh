#!/usr/bin/env bash
# run-script.sh GAME SCRIPT [EXPECTED_EXIT [PATTERN...]]
# Runs a scripted headless game in a fresh data folder; passes when the exit code
# is the expected one (default 0) and every PATTERN (grep -E) appears in the output.
# VAJEH_E2E_FLAGS holds extra options for the game (for example --demo).
set -u
game=$1 script=$2 expected=${3:-0}
shift $(( $# < 3 ? $# : 3 ))
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
# shellcheck disable=SC2086
output=$("$game" --headless --data-dir "$data" --script "$script" ${VAJEH_E2E_FLAGS:-} 2>&1)
status=$?
printf '%s\n' "$output"
if [ "$status" -ne "$expected" ]; then
  echo "run-script: exit code $status, expected $expected"
  exit 1
fi
for pattern in "$@"; do
  if ! grep -q -E -- "$pattern" <<<"$output"; then
    echo "run-script: output lacks /$pattern/"
    exit 1
  fi
done
