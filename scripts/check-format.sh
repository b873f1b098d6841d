#!/usr/bin/env bash
# check-format.sh [SOURCE_DIR]: fails when a C++ file differs from what
# clang-format makes of it with the project's .clang-format. Reformat with
#   clang-format -i FILE...
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"
mapfile -d '' files < <(find . \( -path ./.deps -o -path './build*' -o -path ./.git \) -prune -o \
  \( -name '*.cpp' -o -name '*.h' \) -type f -print0)
clang-format --dry-run --Werror "${files[@]}"
