# The browser executable (warden_web.js, .wasm) and its packed assets (warden_web.data),
# written to WARDEN_WEB_OUT beside the page (index.html and its scripts, from web/). Its
# sources are app/web/*.cpp.
include(${CMAKE_CURRENT_LIST_DIR}/Assets.cmake)
file(GLOB WARDEN_WEB_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/app/web/*.cpp)
add_executable(warden_web ${WARDEN_WEB_SOURCES})
set_target_properties(warden_web PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY "${WARDEN_WEB_OUT}")
target_link_libraries(warden_web PRIVATE warden_engine_web warden_game CLI11::CLI11)
target_compile_definitions(warden_web PRIVATE WARDEN_WEB_ASSET_DIR="${WARDEN_WEB_ASSET_DIR}"
  WARDEN_WEB_GEN_ASSET_DIR="${WARDEN_WEB_GEN_ASSET_DIR}")
warden_warnings(warden_web)

add_dependencies(warden_web warden_web_assets)

# SDL's browser audio calls two helpers of emscripten's runtime that a program linking its
# own build of SDL (not emscripten's) has to ask for. Their names start with '$', which the
# build tool and the shell would each expand: they go in a response file.
set(web_sdl_runtime "${CMAKE_BINARY_DIR}/web-sdl-runtime.rsp")
file(WRITE "${web_sdl_runtime}" "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=$autoResumeAudioContext,$dynCall\n")
target_link_options(warden_web PRIVATE "@${web_sdl_runtime}")
target_link_options(warden_web PRIVATE -sENVIRONMENT=web -sFORCE_FILESYSTEM=1
  "SHELL:--preload-file ${web_assets}@${WARDEN_WEB_ASSET_DIR}"
  "SHELL:--preload-file ${web_art}@${WARDEN_WEB_GEN_ASSET_DIR}")
# The page around it, and the save folder's script that runs before main().
include(${CMAKE_SOURCE_DIR}/web/page_files.cmake)
warden_web_page(warden_web)
# The navigation library's own module, loaded before main() from nav/ beside the program.
include(${CMAKE_CURRENT_LIST_DIR}/Nav.cmake)
warden_web_nav(warden_web)
# The packed assets are read at link time: relink when any of them changes.
set_property(TARGET warden_web APPEND PROPERTY LINK_DEPENDS ${web_fonts} ${web_copied} ${web_art_files})
