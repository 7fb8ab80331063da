#!/usr/bin/env bash
# Fetches and unpacks one Debian source package into a folder (kept between builds).
# Usage: sources.sh PACKAGE DEST_DIR   — prints nothing; DEST_DIR holds the unpacked tree.
# The newest listed version is tried first; security updates that the mirror no longer holds
# fall back to the next older version that downloads.
set -euo pipefail
pkg=$1
dest=$2
if [ -f "$dest/.unpacked" ]; then
  exit 0
fi
dl="$dest.download"
rm -rf "$dest" "$dl"
mkdir -p "$dl"
versions=$(apt-cache showsrc "$pkg" | awk '/^Version:/ {print $2}' | sort -u)
if [ -z "$versions" ]; then
  echo "No source package $pkg: are the deb-src entries in place and apt-get update done?" >&2
  exit 1
fi
# Newest first, by Debian version order.
ordered=$(python3 - "$versions" <<'PY'
import functools, subprocess, sys
vs = sys.argv[1].split()
def cmp(a, b):
    if a == b:
        return 0
    return -1 if subprocess.run(["dpkg", "--compare-versions", a, "lt", b]).returncode == 0 else 1
print("\n".join(sorted(vs, key=functools.cmp_to_key(cmp), reverse=True)))
PY
)
got=""
for v in $ordered; do
  if (cd "$dl" && apt-get source --download-only -qq "$pkg=$v" >/dev/null 2>&1); then
    got=$v
    break
  fi
  echo "  $pkg $v does not download; trying an older version" >&2
  rm -rf "${dl:?}"/*
done
if [ -z "$got" ]; then
  echo "No version of the source package $pkg downloads" >&2
  exit 1
fi
echo "  $pkg $got" >&2
dsc=$(ls "$dl"/*.dsc | head -n 1)
dpkg-source --no-check -x "$dsc" "$dest" >/dev/null
touch "$dest/.unpacked"
rm -rf "$dl"
# dpkg-source leaves copies of the tarballs beside the tree.
rm -f "$(dirname "$dest")/${pkg}_"*
