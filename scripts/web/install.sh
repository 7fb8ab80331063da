#!/usr/bin/env bash
# Installs what the browser build needs (only what is missing): the emscripten toolchain,
# the font subsetter, the PNG recompressor, and the deb-src entries the sysroot's library sources come from.
set -euo pipefail

PACKAGES=(emscripten fonttools optipng dpkg-dev xz-utils python3 nodejs tcl build-essential cmake ninja-build)

if [ "$(id -u)" -eq 0 ]; then
  SUDO=()
elif command -v sudo >/dev/null 2>&1; then
  SUDO=(sudo)
else
  SUDO=(false)
fi
APT=(apt-get -o DPkg::Lock::Timeout=600)
export DEBIAN_FRONTEND=noninteractive

need_update=0
# The library sources for the sysroot come from Debian's source packages.
SRC_LIST=/etc/apt/sources.list.d/warden-web-src.sources
if ! grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/ && ! grep -qs '^deb-src' /etc/apt/sources.list; then
  echo "Adding the Debian source package entries ($SRC_LIST)"
  "${SUDO[@]}" tee "$SRC_LIST" >/dev/null <<'SRC'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
  need_update=1
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
# npm comes with the nodesource build of nodejs; Debian's nodejs needs the separate package.
if ! command -v npm >/dev/null 2>&1; then
  missing+=(npm)
fi

if [ ${#missing[@]} -gt 0 ] || [ "$need_update" -eq 1 ]; then
  "${SUDO[@]}" "${APT[@]}" update -qq
fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  "${SUDO[@]}" "${APT[@]}" install -y -qq --no-install-recommends "${missing[@]}"
fi
