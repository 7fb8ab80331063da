#!/usr/bin/env bash
# Installs what the browser smoke test needs (only what is missing): Debian's chromium and the
# npm packages of package-lock.json (playwright-core drives the chromium found on PATH; it
# downloads no browser of its own).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if ! command -v chromium >/dev/null 2>&1; then
  if [ "$(id -u)" -eq 0 ]; then SUDO=(); else SUDO=(sudo); fi
  export DEBIAN_FRONTEND=noninteractive
  "${SUDO[@]}" apt-get -o DPkg::Lock::Timeout=600 update
  "${SUDO[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y --no-install-recommends chromium
fi
if ! command -v npm >/dev/null 2>&1; then
  echo "npm is missing (scripts/web/install.sh installs nodejs and npm)" >&2
  exit 1
fi
if [ ! -d "$here/node_modules/playwright-core" ]; then
  (cd "$here" && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund)
fi
