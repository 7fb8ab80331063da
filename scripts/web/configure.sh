#!/usr/bin/env bash
# Configures the browser build (build/web-cmake) against the sysroot; the page goes to
# build/web/. Usage: configure.sh ROOT [CMAKE_ARGS...]   (ROOT: the source tree)
set -euo pipefail
root=$1
mkdir -p "$root/build"
emcmake cmake -S "$root" -B "$root/build/web-cmake" -G Ninja -DCMAKE_BUILD_TYPE=Release -DWARDEN_WERROR=OFF \
  -DWARDEN_WEB_SYSROOT="$root/build/web-sysroot" -DWARDEN_WEB_OUT="$root/build/web" "${@:2}" \
  >"$root/build/web-configure.log" 2>&1 || { cat "$root/build/web-configure.log" >&2; exit 1; }
