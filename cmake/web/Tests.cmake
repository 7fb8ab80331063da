# The engine and game suites built for the browser's runtime and run under node, which reads
# the source tree's files directly (NODERAWFS). One ctest entry per suite: a node start per
# test case would cost more than the cases themselves.
# Left out: the SDL suites (a window and the desktop executables), the suites of the desktop's
# own navigation backend (engine/nav/recast/) and the save store's kill test (it forks a child
# and kills it mid-write; there is no fork under node).
file(GLOB_RECURSE WEB_TEST_SOURCES RELATIVE ${CMAKE_SOURCE_DIR}/tests CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/tests/*.cpp)
list(FILTER WEB_TEST_SOURCES EXCLUDE REGEX "(^|/)sdl/")
list(FILTER WEB_TEST_SOURCES EXCLUDE REGEX "^engine/nav/recast/")  # the desktop's navigation backend
list(FILTER WEB_TEST_SOURCES EXCLUDE REGEX "^engine/prefs/sqlite_prefs_store_kill_test\\.cpp$")
list(TRANSFORM WEB_TEST_SOURCES PREPEND ${CMAKE_SOURCE_DIR}/tests/)

add_executable(warden_tests ${WEB_TEST_SOURCES})
target_link_libraries(warden_tests PRIVATE warden_game GTest::gtest GTest::gmock GTest::gtest_main)
target_include_directories(warden_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR})
target_compile_definitions(warden_tests PRIVATE WARDEN_TEST_DATA_DIR="${CMAKE_SOURCE_DIR}/tests/data")
# Compiled at start, not streamed: the streaming path fetches the file, and node fetches
# URLs only, not paths.
target_link_options(warden_tests PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1
  -sWASM_ASYNC_COMPILATION=0)
warden_warnings(warden_tests)
add_dependencies(warden_tests warden_art warden_sounds)
# The navigation library's own module, loaded before main() from nav/ beside the program.
include(${CMAKE_SOURCE_DIR}/cmake/web/Nav.cmake)
warden_web_nav(warden_tests)
# Two cases check the companion files SQLite leaves beside a save (-wal, -shm), which differ
# on emscripten's file system. File locks always succeed there, so the last connection to
# close, even a read-only one, takes the exclusive lock, checkpoints and deletes both
# companions: a read-only reader leaves none behind, and a -wal that SQLite reads as empty
# (garbage beside a damaged save) is deleted before the save is moved aside. A -wal holding
# real commits is kept: a read-only connection cannot checkpoint it, so it is not deleted.
# The steady-frame allocation test counts
# through a replaced global operator new, which the browser runtime's allocations do not pass
# through (its own check that the counter counts fails first). They run in the desktop suites.
set(WEB_SKIPPED_CASES SqlitePrefsStore.DamagedFileIsMovedAsideAndAFreshStoreStarts
  SqlitePrefsStore.SaveThatWasReadOnlyIsWrittenAgainOnceWritable
  SteadyFrameAllocation.IdleFramesOfALivingPrisonAllocateNothing)
list(JOIN WEB_SKIPPED_CASES ":" web_skipped)
add_test(NAME warden_tests_wasm COMMAND ${WARDEN_NODE} $<TARGET_FILE:warden_tests> --gtest_filter=-${web_skipped})
set_tests_properties(warden_tests_wasm PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy")

# Every character the game's files hold that the shipped fonts draw is still in the cut fonts
# the page packs (cmake/web/Assets.cmake). Run by the Python that has fontTools: pyftsubset's.
file(STRINGS ${PYFTSUBSET} pyftsubset_shebang LIMIT_COUNT 1)
string(REGEX REPLACE "^#! *([^ ]+).*$" "\\1" fonttools_python "${pyftsubset_shebang}")
add_test(NAME web_font_subset COMMAND ${fonttools_python} ${CMAKE_SOURCE_DIR}/scripts/web/check_font_subset.py
  --root ${CMAKE_SOURCE_DIR} --subset ${CMAKE_BINARY_DIR}/web-assets/fonts)
