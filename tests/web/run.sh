#!/usr/bin/env bash
# The browser smoke test: installs what it needs, then runs smoke.mjs against the browser build.
#   tests/web/run.sh [--dir build/web] [--screenshots docs/screenshots]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bash "$here/setup.sh"
exec node "$here/smoke.mjs" "$@"
