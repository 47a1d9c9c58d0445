# SPDX-FileCopyrightText: 2026 Norrvik Software Group
# SPDX-License-Identifier: MIT

# For a Qt without its Svg module (a cross build's Qt for the target may lack it) there
# is no icon engine for SVG: the SVG pictures of a resource file are rendered to PNG on
# the build machine with rsvg-convert (Debian: librsvg2-bin) when CMake runs, and a copy
# of the resource file lists them under their SVG names, where QIcon and QImageReader
# read them by their content. Other entries are kept as they are.
#
#   keelmark_png_icon_resources(OUT_VARIABLE res/a.qrc [res/b.qrc ...])
function(keelmark_png_icon_resources out_var)
  find_program(KEELMARK_RSVG_CONVERT rsvg-convert)
  if(NOT KEELMARK_RSVG_CONVERT)
    message(FATAL_ERROR "rsvg-convert not found (Debian: librsvg2-bin): needed to draw the "
      "icons for a Qt without Svg")
  endif()
  set(result)
  foreach(qrc ${ARGN})
    get_filename_component(qrc_dir ${qrc} DIRECTORY)
    get_filename_component(qrc_name ${qrc} NAME)
    set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/png-icons)
    file(STRINGS ${qrc} lines)
    set(text)
    foreach(line IN LISTS lines)
      if(line MATCHES "^(.*)<file>(.*\\.svg)</file>(.*)$")
        set(name ${CMAKE_MATCH_2})
        set(png ${out_dir}/${name}.png)
        get_filename_component(png_dir ${png} DIRECTORY)
        file(MAKE_DIRECTORY ${png_dir})
        execute_process(COMMAND ${KEELMARK_RSVG_CONVERT} --width 64 --height 64
          --keep-aspect-ratio ${qrc_dir}/${name} --output ${png} RESULT_VARIABLE failed)
        if(failed)
          message(FATAL_ERROR "rsvg-convert could not draw ${qrc_dir}/${name}")
        endif()
        set(line "${CMAKE_MATCH_1}<file alias=\"${name}\">${png}</file>${CMAKE_MATCH_3}")
      elseif(line MATCHES "^(.*)<file>(.*)</file>(.*)$")
        set(line "${CMAKE_MATCH_1}<file alias=\"${CMAKE_MATCH_2}\">${qrc_dir}/${CMAKE_MATCH_2}</file>${CMAKE_MATCH_3}")
      endif()
      string(APPEND text "${line}\n")
    endforeach()
    file(WRITE ${out_dir}/${qrc_name} "${text}")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${qrc})
    list(APPEND result ${out_dir}/${qrc_name})
  endforeach()
  set(${out_var} ${result} PARENT_SCOPE)
endfunction()
