#!/usr/bin/env bash
# build.sh [DIR [CMAKE OPTIONS...]]: configures and builds into DIR (default build).
# Configuring every time is cheap and makes options given later take effect.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}; shift || true
if [ -f "$dir/CMakeCache.txt" ] && ! grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$' "$dir/CMakeCache.txt"; then
  echo "build.sh: $dir was configured with another generator; remove it and run again" >&2
  exit 1
fi
cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
cmake --build "$dir" --parallel "$(nproc)"
