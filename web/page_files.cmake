# The page around the browser build, for the browser executable's target:
#   warden_web_page(<target>)
# links the save folder's script (run before main(), it needs the IndexedDB file system) and
# copies the page and its scripts beside the target's output.
set(WARDEN_WEB_PAGE_DIR ${CMAKE_CURRENT_LIST_DIR})

function(warden_web_page target)
  target_link_options(${target} PRIVATE "SHELL:--pre-js ${WARDEN_WEB_PAGE_DIR}/save_folder.js" "-lidbfs.js")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${WARDEN_WEB_PAGE_DIR}/save_folder.js)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different
      ${WARDEN_WEB_PAGE_DIR}/index.html ${WARDEN_WEB_PAGE_DIR}/page.js
      $<TARGET_FILE_DIR:${target}>
    COMMENT "Copying the page around ${target}")
endfunction()
