#!/usr/bin/env bash
# Configures the browser build (build/web-cmake) against the sysroot; the page goes to
# build/web/. Usage: configure.sh ROOT   (the source tree)
set -euo pipefail
root=$1
# Debian's emscripten finds its JS tools (acorn) among Debian's node modules, which a node
# of another origin does not search by itself.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
emcmake cmake -S "$root" -B "$root/build/web-cmake" -G Ninja -DCMAKE_BUILD_TYPE=Release -DWARDEN_WERROR=OFF \
  -DWARDEN_WEB_SYSROOT="$root/build/web-sysroot" -DWARDEN_WEB_OUT="$root/build/web" >/dev/null
