#!/usr/bin/env bash
# Builds the C libraries the game links (SDL2 and its ttf/image/mixer companions, zlib,
# libpng, freetype, SQLite) for emscripten from Debian's source packages into one sysroot.
# Each library leaves a stamp; a library whose stamp is there is not built again.
# Usage: sysroot.sh SYSROOT_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
SYSROOT=$(mkdir -p "$1" && cd "$1" && pwd)
SRC=$SYSROOT/src
WORK=$SYSROOT/work
STAMPS=$SYSROOT/stamps
mkdir -p "$SRC" "$WORK" "$STAMPS"
jobs=${WARDEN_WEB_JOBS:-$(nproc 2>/dev/null || echo 2)}

# Every CMake-built library finds the ones before it in the sysroot only.
CMAKE_COMMON=(
  -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF
  -DCMAKE_INSTALL_PREFIX="$SYSROOT" -DCMAKE_PREFIX_PATH="$SYSROOT" -DCMAKE_FIND_ROOT_PATH="$SYSROOT"
  -DCMAKE_POLICY_DEFAULT_CMP0074=NEW -DCMAKE_POLICY_DEFAULT_CMP0077=NEW
)

cmake_lib() {  # name source_dir cmake_args...
  local name=$1 src=$2
  shift 2
  rm -rf "$WORK/$name"
  emcmake cmake -S "$src" -B "$WORK/$name" "${CMAKE_COMMON[@]}" "$@" >"$WORK/$name.log" 2>&1 ||
    { tail -n 40 "$WORK/$name.log" >&2; return 1; }
  cmake --build "$WORK/$name" -j "$jobs" >>"$WORK/$name.log" 2>&1 || { tail -n 40 "$WORK/$name.log" >&2; return 1; }
  cmake --install "$WORK/$name" >>"$WORK/$name.log" 2>&1 || { tail -n 40 "$WORK/$name.log" >&2; return 1; }
}

build_zlib() {
  # zlib's CMake file does not take the Debian tarball; its configure script does.
  local d=$WORK/zlib
  rm -rf "$d" && cp -a "$SRC/zlib" "$d"
  (cd "$d" && emconfigure ./configure --static --prefix="$SYSROOT" && emmake make -j "$jobs" libz.a &&
    emmake make install) >"$WORK/zlib.log" 2>&1 || { tail -n 40 "$WORK/zlib.log" >&2; return 1; }
}

build_libpng() {
  cmake_lib libpng "$SRC/libpng1.6" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
    -DPNG_HARDWARE_OPTIMIZATIONS=OFF -DPNG_EXECUTABLES=OFF -DZLIB_ROOT="$SYSROOT" -DSKIP_INSTALL_PROGRAMS=ON
}

build_freetype() {
  cmake_lib freetype "$SRC/freetype" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_PNG=ON -DFT_REQUIRE_ZLIB=ON -DZLIB_ROOT="$SYSROOT"
}

build_sdl2() {
  cmake_lib sdl2 "$SRC/libsdl2" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_TESTS=OFF
}

build_sdl2_ttf() {
  cmake_lib sdl2_ttf "$SRC/libsdl2-ttf" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
    -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_INSTALL=ON
}

build_sdl2_image() {
  # The game's pictures are PNG only.
  cmake_lib sdl2_image "$SRC/libsdl2-image" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
    -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON \
    -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JXL=OFF \
    -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF \
    -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF \
    -DSDL2IMAGE_XV=OFF
}

build_sdl2_mixer() {
  # The game's sounds are WAV only.
  cmake_lib sdl2_mixer "$SRC/libsdl2-mixer" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
    -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF \
    -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF \
    -DSDL2MIXER_MP3=OFF -DSDL2MIXER_WAVPACK=OFF
}

build_sqlite() {
  # The amalgamation is generated from the source tree by the host tools (tclsh, cc), then
  # compiled for emscripten alone: the browser build runs on one thread.
  local d=$WORK/sqlite
  rm -rf "$d" && mkdir -p "$d"
  (cd "$d" && "$SRC/sqlite3/configure" --disable-tcl >/dev/null && make sqlite3.c &&
    emcc -O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -c sqlite3.c -o sqlite3.o &&
    emar rcs libsqlite3.a sqlite3.o &&
    mkdir -p "$SYSROOT/lib" "$SYSROOT/include" &&
    cp libsqlite3.a "$SYSROOT/lib/" && cp sqlite3.h "$SRC/sqlite3/src/sqlite3ext.h" "$SYSROOT/include/") \
    >"$WORK/sqlite.log" 2>&1 || { tail -n 40 "$WORK/sqlite.log" >&2; return 1; }
}

# name:source package, in build order.
LIBS=(zlib:zlib libpng:libpng1.6 freetype:freetype sdl2:libsdl2 sdl2_ttf:libsdl2-ttf
  sdl2_image:libsdl2-image sdl2_mixer:libsdl2-mixer sqlite:sqlite3)
for entry in "${LIBS[@]}"; do
  name=${entry%%:*}
  pkg=${entry#*:}
  if [ -f "$STAMPS/$name" ]; then
    continue
  fi
  "$here/sources.sh" "$pkg" "$SRC/$pkg"
  echo "  building $name for the browser"
  "build_$name"
  touch "$STAMPS/$name"
done
