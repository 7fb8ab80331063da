#!/usr/bin/env bash
# Installs the npm packages the browser page needs (the navigation module's compiled wasm and
# JS) from their lock files under web/, where they are not installed yet. Usage: npm.sh ROOT
set -euo pipefail
root=$1
[ -d "$root/web" ] || exit 0
while IFS= read -r lock; do
  dir=$(dirname "$lock")
  if [ ! -d "$dir/node_modules" ]; then
    echo "Installing the npm packages of ${dir#"$root"/}"
    (cd "$dir" && npm ci --no-audit --no-fund)
  fi
done < <(find "$root/web" -name package-lock.json -not -path "*/node_modules/*")
