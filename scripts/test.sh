#!/usr/bin/env bash
# Sets up, builds and runs every test: a plain build, then a build with
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs=$(nproc)

echo "== plain build"
scripts/build.sh build
ctest --test-dir build --output-on-failure -j "$jobs"
echo "== the Debian package from the plain build: lintian, installed, played, removed"
scripts/check-package.sh build

echo "== AddressSanitizer + UndefinedBehaviorSanitizer build"
scripts/build.sh build-asan -DVAJEH_SANITIZE=ON -DVAJEH_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"
echo "== ThreadSanitizer build of the board generation worker and the console's log"
if [ ! -f build-tsan/build.ninja ]; then
  cmake -S . -B build-tsan -G Ninja -DVAJEH_TSAN=ON -DVAJEH_BENCH=OFF
fi
cmake --build build-tsan --target levels_tsan_tests console_tsan_tests --parallel "$jobs"
TSAN_OPTIONS=halt_on_error=1 build-tsan/tests/levels_tsan_tests
TSAN_OPTIONS=halt_on_error=1 build-tsan/tests/console_tsan_tests
echo "== all tests passed"
