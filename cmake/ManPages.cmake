# SPDX-FileCopyrightText: 2026 Norrvik Software Group
# SPDX-License-Identifier: MIT

# Manual pages, written at build time from the programs' own --help by
# tools/make_manpage.py and installed gzip-compressed into share/man/man1. Needs Python 3;
# without it the pages are skipped with a message.
if(CMAKE_CROSSCOMPILING)
  message(STATUS "Cross build: the manual pages are written by running the programs, not built here")
  return()
endif()
find_package(Python3 COMPONENTS Interpreter)
if(NOT Python3_Interpreter_FOUND)
  message(STATUS "Python 3 not found: the manual pages are not built")
  return()
endif()

set(KEELMARK_MAN_DIR ${PROJECT_BINARY_DIR}/man)
set(KEELMARK_MAN_PAGES)
foreach(program keelmark keelmark-cli)
  if(NOT TARGET ${program})
    continue()
  endif()
  set(page ${KEELMARK_MAN_DIR}/${program}.1.gz)
  add_custom_command(OUTPUT ${page}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KEELMARK_MAN_DIR}
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/make_manpage.py
            $<TARGET_FILE:${program}> ${program} ${PROJECT_VERSION} ${page}
    DEPENDS ${program} ${PROJECT_SOURCE_DIR}/tools/make_manpage.py
    COMMENT "Manual page ${program}(1)" VERBATIM)
  list(APPEND KEELMARK_MAN_PAGES ${page})
endforeach()
add_custom_target(keelmark_man_pages ALL DEPENDS ${KEELMARK_MAN_PAGES})
install(FILES ${KEELMARK_MAN_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
