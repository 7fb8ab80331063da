# Every dependency is a Debian package; nothing is downloaded.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(CLI11 CONFIG REQUIRED)
find_package(SDL2 REQUIRED)
find_package(SDL2_ttf REQUIRED)
find_package(SDL2_image REQUIRED)
find_package(SDL2_mixer REQUIRED)

# Recast/Detour ship no CMake package: find the libraries and headers directly.
find_library(RECAST_LIB Recast REQUIRED)
find_library(DETOUR_LIB Detour REQUIRED)
find_library(DETOUR_CROWD_LIB DetourCrowd REQUIRED)
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
add_library(warden_recast INTERFACE)
target_link_libraries(warden_recast INTERFACE ${DETOUR_CROWD_LIB} ${DETOUR_LIB} ${RECAST_LIB})
target_include_directories(warden_recast SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
# The sound clips are synthesised at build time by a standard-library Python script.
find_package(Python3 COMPONENTS Interpreter REQUIRED)

if(WARDEN_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(WARDEN_BUILD_BENCH)
  find_package(benchmark QUIET)
endif()
