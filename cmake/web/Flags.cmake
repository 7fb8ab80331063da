# Compiler and linker settings every target of the browser build shares. The code throws
# and catches (table parsing, the save store), so exceptions stay on in every object.
add_compile_options(-fexceptions)
# clang 14 finds the coroutine traits in std::experimental (libc++ 13 has no <coroutine>) and
# says so at every coroutine; engine/core/compat/coroutine.h is where that choice is made.
add_compile_options(-Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1)
# The browser build has no benchmarks and no fuzz targets.
set(WARDEN_BUILD_BENCH OFF CACHE BOOL "Build the benchmarks" FORCE)
set(WARDEN_BUILD_FUZZ OFF CACHE BOOL "Build the libFuzzer targets" FORCE)
set(WARDEN_SANITIZE OFF CACHE BOOL "Sanitizers" FORCE)

# Where the browser finds the assets: --preload-file packs them at these paths.
set(WARDEN_WEB_ASSET_DIR "/assets")
set(WARDEN_WEB_GEN_ASSET_DIR "/art")
# Where the page goes (index.html, .js, .wasm, .data).
set(WARDEN_WEB_OUT "${CMAKE_BINARY_DIR}/site" CACHE PATH "Folder the browser page is written to")

# Debian's emscripten runs its JS tools (acorn) from Debian's node modules at link time; a
# node of another origin does not search that folder by itself.
if(EXISTS /usr/share/nodejs/acorn)
  set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env "NODE_PATH=/usr/share/nodejs")
  set(CMAKE_C_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env "NODE_PATH=/usr/share/nodejs")
endif()
