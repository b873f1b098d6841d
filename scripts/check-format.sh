#!/usr/bin/env bash
# check-format.sh [SOURCE_DIR [CLANG_FORMAT]]: fails when a C++ file differs from
# what clang-format makes of it with the project's .clang-format. Reformat with
#   clang-format -i FILE...
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"
mapfile -d '' files < <(find . \( -path ./.deps -o -path './build*' -o -path ./.git \) -prune -o \
  \( -name '*.cpp' -o -name '*.h' \) -type f -print0)
"${2:-clang-format}" --dry-run --Werror "${files[@]}"
