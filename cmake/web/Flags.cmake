# Compiler and linker settings every target of the browser build shares. The code throws
# and catches (table parsing, the save store), so exceptions stay on in every object.
add_compile_options(-fexceptions)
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
