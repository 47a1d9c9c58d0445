# SPDX-FileCopyrightText: 2026 Norrvik Software Group
# SPDX-License-Identifier: MIT

# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (g++-mingw-w64-x86-64),
# the posix thread model that Qt and std::thread need. Libraries built for the target
# (zlib, GoogleTest, Qt) are found under KEELMARK_WINDOWS_PREFIX, a list of install
# prefixes (scripts/windows.sh passes its cache), then in MinGW's own root; programs
# (moc, rcc, uic, lrelease) come from the host.
#
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
#     -DKEELMARK_WINDOWS_PREFIX="$HOME/.cache/keelmark-windows/prefix"
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(KEELMARK_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${KEELMARK_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KEELMARK_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${KEELMARK_MINGW_TRIPLE}-windres)

# The toolchain file is read again for every try_compile(), where only the environment
# and the forwarded variables below are known.
if(NOT KEELMARK_WINDOWS_PREFIX AND DEFINED ENV{KEELMARK_WINDOWS_PREFIX})
  set(KEELMARK_WINDOWS_PREFIX "$ENV{KEELMARK_WINDOWS_PREFIX}")
endif()
set(KEELMARK_WINDOWS_PREFIX "${KEELMARK_WINDOWS_PREFIX}" CACHE STRING
  "Install prefixes of the libraries built for the target (a CMake list)")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES KEELMARK_WINDOWS_PREFIX)

set(CMAKE_FIND_ROOT_PATH ${KEELMARK_WINDOWS_PREFIX} /usr/${KEELMARK_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
