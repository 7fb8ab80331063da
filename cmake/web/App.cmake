# The browser executable: the page (index.html, index.js, index.wasm) and its packed assets
# (index.data), written to WARDEN_WEB_OUT. Its sources are app/web/*.cpp; the page shell
# and the page-side JS come from web/ when they are there.
file(GLOB WARDEN_WEB_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/app/web/*.cpp)
add_executable(warden_web ${WARDEN_WEB_SOURCES})
set_target_properties(warden_web PROPERTIES OUTPUT_NAME index SUFFIX ".html"
  RUNTIME_OUTPUT_DIRECTORY "${WARDEN_WEB_OUT}")
target_link_libraries(warden_web PRIVATE warden_engine_sdl warden_engine_web)
if(TARGET warden_game)
  target_link_libraries(warden_web PRIVATE warden_game)
endif()
target_compile_definitions(warden_web PRIVATE WARDEN_WEB_ASSET_DIR="${WARDEN_WEB_ASSET_DIR}"
  WARDEN_WEB_GEN_ASSET_DIR="${WARDEN_WEB_GEN_ASSET_DIR}")
warden_warnings(warden_web)

# The packed assets: the shipped tables, templates and (subset) fonts, and the build's art
# and sounds. The art sources (SVG) stay out.
set(web_assets "${CMAKE_BINARY_DIR}/web-assets")
set(web_chars "${CMAKE_BINARY_DIR}/web-font-text.txt")
file(GLOB_RECURSE web_text_inputs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/refdata/*
  ${CMAKE_SOURCE_DIR}/assets/ui/* ${CMAKE_SOURCE_DIR}/assets/Prefab/* ${CMAKE_SOURCE_DIR}/src/*.cpp
  ${CMAKE_SOURCE_DIR}/src/*.h ${CMAKE_SOURCE_DIR}/engine/*.cpp ${CMAKE_SOURCE_DIR}/engine/*.h)
add_custom_command(OUTPUT ${web_chars}
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/scripts/web/font_text.py --out ${web_chars}
    ${CMAKE_SOURCE_DIR}/assets/refdata ${CMAKE_SOURCE_DIR}/assets/ui ${CMAKE_SOURCE_DIR}/assets/Prefab
    ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/engine
  DEPENDS ${web_text_inputs} ${CMAKE_SOURCE_DIR}/scripts/web/font_text.py
  COMMENT "Collecting the characters the game shows" VERBATIM)

find_program(PYFTSUBSET pyftsubset REQUIRED)
set(web_fonts)
foreach(font DejaVuSans DejaVuSans-Bold)
  set(out "${web_assets}/fonts/${font}.ttf")
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${web_assets}/fonts
    COMMAND ${PYFTSUBSET} ${CMAKE_SOURCE_DIR}/assets/fonts/${font}.ttf --text-file=${web_chars}
      --output-file=${out} --layout-features=* --no-hinting --desubroutinize
    DEPENDS ${CMAKE_SOURCE_DIR}/assets/fonts/${font}.ttf ${web_chars}
    COMMENT "Subsetting ${font} to the game's characters" VERBATIM)
  list(APPEND web_fonts ${out})
endforeach()

set(web_copied)
foreach(dir refdata ui Prefab)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/${dir}/*)
  foreach(f ${files})
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/assets ${f})
    add_custom_command(OUTPUT ${web_assets}/${rel}
      COMMAND ${CMAKE_COMMAND} -E copy ${f} ${web_assets}/${rel}
      DEPENDS ${f} VERBATIM)
    list(APPEND web_copied ${web_assets}/${rel})
  endforeach()
endforeach()
add_custom_target(warden_web_assets DEPENDS ${web_fonts} ${web_copied})
add_dependencies(warden_web warden_web_assets warden_art warden_sounds)

target_link_options(warden_web PRIVATE -sENVIRONMENT=web -sFORCE_FILESYSTEM=1 -lidbfs.js
  "SHELL:--preload-file ${web_assets}@${WARDEN_WEB_ASSET_DIR}"
  "SHELL:--preload-file ${WARDEN_GEN_ASSET_DIR}@${WARDEN_WEB_GEN_ASSET_DIR}")
# The page shell and the page-side JS, once they are there.
set(web_link_inputs)
if(EXISTS ${CMAKE_SOURCE_DIR}/web/shell.html)
  target_link_options(warden_web PRIVATE "SHELL:--shell-file ${CMAKE_SOURCE_DIR}/web/shell.html")
  list(APPEND web_link_inputs ${CMAKE_SOURCE_DIR}/web/shell.html)
endif()
file(GLOB web_libraries CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/*.lib.js)
foreach(lib ${web_libraries})
  target_link_options(warden_web PRIVATE "SHELL:--js-library ${lib}")
  list(APPEND web_link_inputs ${lib})
endforeach()
file(GLOB web_pre CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/*.pre.js)
foreach(pre ${web_pre})
  target_link_options(warden_web PRIVATE "SHELL:--pre-js ${pre}")
  list(APPEND web_link_inputs ${pre})
endforeach()
# The packed assets are read at link time: relink when any of them changes.
get_property(web_generated GLOBAL PROPERTY WARDEN_GEN_ASSET_FILES)
set_property(TARGET warden_web APPEND PROPERTY LINK_DEPENDS ${web_link_inputs} ${web_fonts} ${web_copied}
  ${web_generated})
