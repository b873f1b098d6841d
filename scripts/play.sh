#!/usr/bin/env bash
# Sets up, builds if needed and starts the game in a window. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh build >/dev/null
exec build/bin/vajeh "$@"
