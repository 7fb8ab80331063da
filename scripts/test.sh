#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: once in a Release build
# and once in a Debug build with AddressSanitizer and UndefinedBehaviorSanitizer; then runs
# each fuzz target for 30 seconds; then builds the browser page and runs the engine and game
# suites built for WebAssembly under node, and the page's smoke test in headless Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh
jobs=$(nproc 2>/dev/null || echo 2)
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

echo "== Release build and tests"
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DWARDEN_WERROR=OFF >/dev/null
cmake --build build/release
ctest --test-dir build/release --output-on-failure -j "$jobs"

echo "== Sanitizer build and tests"
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DWARDEN_SANITIZE=ON -DWARDEN_BUILD_BENCH=OFF -DWARDEN_WERROR=ON >/dev/null
cmake --build build/asan
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build/asan --output-on-failure -j "$jobs"

echo "== Fuzz targets"
./scripts/fuzz.sh 30
echo "== Browser build and tests (WebAssembly under node)"
./scripts/web/install.sh
./scripts/web/npm.sh "$PWD"
WARDEN_WEB_JOBS=$jobs ./scripts/web/sysroot.sh build/web-sysroot
./scripts/web/configure.sh "$PWD"
cmake --build build/web-cmake -j "$jobs"
ctest --test-dir build/web-cmake --output-on-failure -j "$jobs"
python3 scripts/web/size_check.py build/web --budget-mb 8
tests/web/run.sh --dir build/web
echo "All tests passed."
