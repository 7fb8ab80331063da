#!/usr/bin/env bash
# Installs what is missing, builds the game (Release) and starts it. Extra arguments go to
# the game (see `--help`).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DWARDEN_BUILD_TESTS=OFF -DWARDEN_BUILD_BENCH=OFF >/dev/null
cmake --build build/release --target warden
exec ./build/release/app/warden "$@"
