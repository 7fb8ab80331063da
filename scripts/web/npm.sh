#!/usr/bin/env bash
# Installs the npm packages of the browser build (the navigation module's compiled wasm and
# JS), from the lock file, when they are not there yet. Usage: npm.sh ROOT
set -euo pipefail
root=$1
for dir in "$root"/web/nav; do
  if [ -f "$dir/package-lock.json" ] && [ ! -d "$dir/node_modules" ]; then
    (cd "$dir" && npm ci --no-audit --no-fund)
  fi
done
