# What the browser page packs (--preload-file): the shipped tables and templates, the fonts
# cut down to the characters the game shows (their hinting kept, so text draws as on the
# desktop), and the build's art (recompressed without loss) and sounds. The art sources (SVG)
# stay out.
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
      --output-file=${out} --layout-features=*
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
# The build's art, recompressed without loss (rsvg-convert writes quick, large PNGs), and
# its sounds, into a folder of their own.
set(web_art "${CMAKE_BINARY_DIR}/web-art")
find_program(OPTIPNG optipng REQUIRED)
get_property(web_generated GLOBAL PROPERTY WARDEN_GEN_ASSET_FILES)
set(web_art_files)
foreach(f ${web_generated})
  file(RELATIVE_PATH rel ${WARDEN_GEN_ASSET_DIR} ${f})
  get_filename_component(out_dir ${web_art}/${rel} DIRECTORY)
  if(f MATCHES "\\.png$")
    add_custom_command(OUTPUT ${web_art}/${rel}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
      COMMAND ${OPTIPNG} -quiet -o2 -clobber -out ${web_art}/${rel} ${f}
      DEPENDS ${f} VERBATIM)
  else()
    add_custom_command(OUTPUT ${web_art}/${rel}
      COMMAND ${CMAKE_COMMAND} -E copy ${f} ${web_art}/${rel}
      DEPENDS ${f} VERBATIM)
  endif()
  list(APPEND web_art_files ${web_art}/${rel})
endforeach()
add_custom_target(warden_web_assets ALL DEPENDS ${web_fonts} ${web_copied} ${web_art_files})
add_dependencies(warden_web_assets warden_art warden_sounds)
