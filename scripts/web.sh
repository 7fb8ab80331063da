#!/usr/bin/env bash
# Builds the game for the browser into build/web/ (index.html, warden_web.js, .wasm, .data):
# installs what is missing, builds the sysroot of C libraries once (build/web-sysroot/),
# builds the page, and checks that its gzipped download stays within 8 MB.
#   ./scripts/web.sh            build
#   ./scripts/web.sh --serve    build, then serve build/web/ on http://127.0.0.1:8000/
#                               (WARDEN_WEB_PORT sets another port)
# WARDEN_WEB_JOBS caps the parallel jobs (default: one per core).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
serve=0
for arg in "$@"; do
  case "$arg" in
    --serve) serve=1 ;;
    -h|--help) sed -n '2,8p' "$0" | cut -c3-; exit 0 ;;
    *) echo "unknown argument: $arg (try --help)" >&2; exit 2 ;;
  esac
done
jobs=${WARDEN_WEB_JOBS:-$(nproc 2>/dev/null || echo 2)}
export WARDEN_WEB_JOBS=$jobs

# The host's packages (the art and sound tools, the header-only libraries), then the
# browser toolchain.
./scripts/deps.sh
./scripts/web/install.sh
./scripts/web/npm.sh "$root"
echo "== Browser sysroot (build/web-sysroot)"
./scripts/web/sysroot.sh "$root/build/web-sysroot"
echo "== Browser page (build/web)"
./scripts/web/configure.sh "$root"
cmake --build build/web-cmake --target warden_web -j "$jobs"
python3 scripts/web/size_check.py build/web --budget-mb 8

if [ "$serve" -eq 1 ]; then
  port=${WARDEN_WEB_PORT:-8000}
  echo "Serving build/web/ on http://127.0.0.1:$port/ (Ctrl-C ends)"
  exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build/web
fi
