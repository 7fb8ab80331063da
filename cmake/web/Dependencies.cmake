# The browser build's libraries: the C libraries come from the emscripten sysroot that
# scripts/web/sysroot.sh builds (WARDEN_WEB_SYSROOT); the header-only C++ libraries are the
# host's Debian packages, seen through a folder of links so that nothing else of the host's
# /usr/include enters the build. The targets carry the names the desktop build uses.
set(WARDEN_WEB_SYSROOT "${CMAKE_SOURCE_DIR}/build/web-sysroot" CACHE PATH "Sysroot of the browser libraries")
if(NOT EXISTS "${WARDEN_WEB_SYSROOT}/lib/libSDL2.a")
  message(FATAL_ERROR "No browser sysroot at ${WARDEN_WEB_SYSROOT}: run scripts/web.sh (it builds one)")
endif()

set(WARDEN_HOST_HEADERS "${CMAKE_BINARY_DIR}/host-headers")
file(MAKE_DIRECTORY "${WARDEN_HOST_HEADERS}")
foreach(dir nlohmann fmt spdlog CLI)
  if(NOT EXISTS "/usr/include/${dir}")
    message(FATAL_ERROR "/usr/include/${dir} is missing: run scripts/deps.sh")
  endif()
  file(CREATE_LINK "/usr/include/${dir}" "${WARDEN_HOST_HEADERS}/${dir}" SYMBOLIC)
endforeach()

function(warden_web_header_lib name)
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${WARDEN_HOST_HEADERS}"
    INTERFACE_SYSTEM_INCLUDE_DIRECTORIES "${WARDEN_HOST_HEADERS}")
endfunction()
warden_web_header_lib(nlohmann_json::nlohmann_json)
warden_web_header_lib(fmt::fmt)
set_property(TARGET fmt::fmt PROPERTY INTERFACE_COMPILE_DEFINITIONS FMT_HEADER_ONLY)
warden_web_header_lib(spdlog::spdlog)
set_property(TARGET spdlog::spdlog PROPERTY INTERFACE_LINK_LIBRARIES fmt::fmt)
warden_web_header_lib(CLI11::CLI11)

# One imported static library of the sysroot, with the libraries it needs after it.
function(warden_web_static_lib name file)
  set(path "${WARDEN_WEB_SYSROOT}/lib/${file}")
  if(NOT EXISTS "${path}")
    message(FATAL_ERROR "${path} is missing: run scripts/web.sh (it builds the sysroot)")
  endif()
  add_library(${name} STATIC IMPORTED GLOBAL)
  set_target_properties(${name} PROPERTIES IMPORTED_LOCATION "${path}"
    INTERFACE_INCLUDE_DIRECTORIES "${WARDEN_WEB_SYSROOT}/include;${WARDEN_WEB_SYSROOT}/include/SDL2"
    INTERFACE_LINK_LIBRARIES "${ARGN}")
endfunction()
warden_web_static_lib(warden_web_zlib libz.a)
warden_web_static_lib(warden_web_png libpng16.a warden_web_zlib)
warden_web_static_lib(warden_web_freetype libfreetype.a warden_web_zlib)
warden_web_static_lib(SDL2::SDL2 libSDL2.a)
warden_web_static_lib(SDL2_ttf::SDL2_ttf libSDL2_ttf.a SDL2::SDL2 warden_web_freetype)
warden_web_static_lib(SDL2_image::SDL2_image libSDL2_image.a SDL2::SDL2 warden_web_png)
warden_web_static_lib(SDL2_mixer::SDL2_mixer libSDL2_mixer.a SDL2::SDL2)
warden_web_static_lib(SQLite::SQLite3 libsqlite3.a)
set_property(TARGET warden_web_freetype APPEND PROPERTY INTERFACE_INCLUDE_DIRECTORIES
  "${WARDEN_WEB_SYSROOT}/include/freetype2")
# The browser build runs on one thread; the engine's Threads link is empty there.
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_package(Python3 COMPONENTS Interpreter REQUIRED)
find_program(WARDEN_NODE node REQUIRED)

# GoogleTest from Debian's source package of it (libgtest-dev ships the sources), built with
# the tests for emscripten.
if(WARDEN_BUILD_TESTS)
  if(NOT EXISTS /usr/src/googletest/CMakeLists.txt)
    message(FATAL_ERROR "/usr/src/googletest is missing: run scripts/deps.sh (libgtest-dev)")
  endif()
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL SYSTEM)
endif()
