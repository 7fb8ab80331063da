# Navigation in the browser build. engine/nav/web/nav_library.js runs before main() and loads
# the navigation library's own WebAssembly module (web/nav's npm package, installed by
# `npm ci --prefix web/nav`) from nav/ beside the program; warden_web_nav(<target>) adds the
# script to an executable and copies the library's two files there.
get_filename_component(warden_web_nav_root "${CMAKE_CURRENT_LIST_DIR}/../.." ABSOLUTE)
set(WARDEN_WEB_NAV_DIST "${warden_web_nav_root}/web/nav/node_modules/@recast-navigation/wasm/dist"
  CACHE PATH "The navigation library's files (web/nav's npm package)")
set(WARDEN_WEB_NAV_LOADER "${warden_web_nav_root}/engine/nav/web/nav_library.js")

function(warden_web_nav target)
  if(NOT EXISTS "${WARDEN_WEB_NAV_DIST}/recast-navigation.wasm.js")
    message(FATAL_ERROR "No navigation library at ${WARDEN_WEB_NAV_DIST}: run npm ci --prefix web/nav")
  endif()
  target_link_options(${target} PRIVATE "SHELL:--pre-js ${WARDEN_WEB_NAV_LOADER}")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${WARDEN_WEB_NAV_LOADER})
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E make_directory $<TARGET_FILE_DIR:${target}>/nav
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${WARDEN_WEB_NAV_DIST}/recast-navigation.wasm.js
      ${WARDEN_WEB_NAV_DIST}/recast-navigation.wasm.wasm $<TARGET_FILE_DIR:${target}>/nav/
    VERBATIM)
endfunction()
