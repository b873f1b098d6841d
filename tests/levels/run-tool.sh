#!/usr/bin/env bash
# run-tool.sh EXPECTED_EXIT PATTERN COMMAND...: passes when COMMAND exits with
# EXPECTED_EXIT and its output (stdout and stderr) matches PATTERN (grep -E).
set -u
expected=$1 pattern=$2
shift 2
output=$("$@" 2>&1)
status=$?
printf '%s\n' "$output"
if [ "$status" -ne "$expected" ]; then
  echo "run-tool: exit code $status, expected $expected"
  exit 1
fi
if ! grep -q -E -- "$pattern" <<<"$output"; then
  echo "run-tool: output lacks /$pattern/"
  exit 1
fi
