# SPDX-FileCopyrightText: 2026 Norrvik Software Group
# SPDX-License-Identifier: MIT

# The Debian package, made by CPack from the installed tree (scripts/package.sh, or
# `cpack -G DEB` in a build folder configured with CMAKE_INSTALL_PREFIX=/usr). Its
# library dependencies are read from the programs by dpkg-shlibdeps.
set(KEELMARK_MAINTAINER "Norrvik Software Group <keelmark@norrvik.example>" CACHE STRING
  "The package's maintainer, NAME <EMAIL>")

set(CPACK_PACKAGE_NAME keelmark)
set(CPACK_PACKAGE_VENDOR "Norrvik Software Group")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${KEELMARK_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor for the ship tables of a starship-combat game")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Keelmark edits the tab-separated ship file and fighter file of a\n"
  "starship-combat game: pick a race and a class, edit the ship on tabbed pages,\n"
  "place weapons on its hard points, and save the file back byte for byte in the\n"
  "form the game reads. It checks value ranges, keeps derived columns up to date,\n"
  "recomputes the ship's point value, and exports and imports single ships as\n"
  "exchange files.\n"
  "\n"
  "The package also brings keelmark-cli, which lists, checks, edits, exports and\n"
  "imports ships from the command line, a bundled data folder and sample files.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${KEELMARK_MAINTAINER})
# "games" would ask for the programs in /usr/games; this is a tool beside a game.
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${KEELMARK_HOMEPAGE_URL})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads plugins at run time, where dpkg-shlibdeps cannot see them: the X11 platform
# comes with libqt6gui6, which the editor links, but the SVG icon engine that draws the
# icons of res/icons comes with libqt6svg6, which it does not.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6")

# Debian wants the copyright and a changelog in /usr/share/doc/keelmark.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  set(KEELMARK_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/keelmark)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/debian/copyright DESTINATION ${KEELMARK_DOC_DIR})
  find_program(KEELMARK_GZIP gzip)
  if(KEELMARK_GZIP)
    execute_process(COMMAND date -u -R -d ${KEELMARK_RELEASE_DATE}
      OUTPUT_VARIABLE KEELMARK_CHANGELOG_DATE OUTPUT_STRIP_TRAILING_WHITESPACE)
    set(KEELMARK_CHANGELOG ${PROJECT_BINARY_DIR}/packaging/changelog.Debian)
    configure_file(${PROJECT_SOURCE_DIR}/packaging/debian/changelog.in ${KEELMARK_CHANGELOG} @ONLY)
    add_custom_command(OUTPUT ${KEELMARK_CHANGELOG}.gz
      COMMAND ${KEELMARK_GZIP} -9nf ${KEELMARK_CHANGELOG} -c > ${KEELMARK_CHANGELOG}.gz
      DEPENDS ${KEELMARK_CHANGELOG})
    add_custom_target(keelmark_changelog ALL DEPENDS ${KEELMARK_CHANGELOG}.gz)
    install(FILES ${KEELMARK_CHANGELOG}.gz DESTINATION ${KEELMARK_DOC_DIR})
  endif()
endif()

include(CPack)
