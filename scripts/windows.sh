#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Norrvik Software Group
# SPDX-License-Identifier: MIT

# Cross-builds keelmark.exe and keelmark-cli.exe for 64-bit Windows on Debian with
# MinGW-w64 and packs them into keelmark-VERSION-windows-x64.zip.
#
# Qt and zlib for Windows are not packaged by Debian: they are built here from Debian's
# own source packages (the versions of the host's Qt, whose moc, rcc and uic the build
# uses), once, into a cache folder outside the source tree that later runs reuse: a
# step whose stamp exists is skipped. GoogleTest comes from libgtest-dev's sources.
#
#   scripts/windows.sh            build the libraries (first run), both programs, the zip
#   scripts/windows.sh --test     and then run the checks under Wine (core and command-line
#                                 tests, a round trip of a large file, the editor in Xvfb)
#   scripts/windows.sh --no-gui   only the command line and the tests, without Qt
#
# Environment: KEELMARK_WINDOWS_CACHE (default ~/.cache/keelmark-windows) holds the
# sources, the libraries, the build logs and the Wine prefix; KEELMARK_WINDOWS_BUILD_DIR
# (default build-windows/) the build of Keelmark; KEELMARK_WINDOWS_JOBS (default 2) the
# number of parallel compiles. Every long build runs at the lowest priority.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cache="${KEELMARK_WINDOWS_CACHE:-$HOME/.cache/keelmark-windows}"
build="${KEELMARK_WINDOWS_BUILD_DIR:-$root/build-windows}"
jobs="${KEELMARK_WINDOWS_JOBS:-2}"
toolchain="$root/cmake/mingw-w64-x86_64.cmake"
triple=x86_64-w64-mingw32

run_tests=""
with_gui=1
libraries_only=""
for argument in "$@"; do
  case "$argument" in
    --test) run_tests=1 ;;
    --no-gui) with_gui="" ;;
    --libraries-only) libraries_only=1 ;;
    -h|--help) sed -n '5,22p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "windows: unknown option $argument" >&2; exit 2 ;;
  esac
done

prefix="$cache/prefix"   # zlib, GoogleTest, the CLI11 headers
qt="$cache/qt6"          # Qt for the target
sources="$cache/src"
stamps="$cache/stamps"
logs="$cache/logs"
mkdir -p "$prefix" "$qt" "$sources" "$stamps" "$logs" "$cache/build"
export KEELMARK_WINDOWS_PREFIX="$prefix;$qt"

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
slow=(nice -n 19)

# Wall time of every step, printed as it ends and again at the end.
timings=()
script_start=$SECONDS
step_start=0
begin() {
  step_name="$1"
  step_start=$SECONDS
  echo "windows: $step_name ..."
}
end() {
  local took=$((SECONDS - step_start))
  timings+=("$(printf '%-22s %5ds' "$step_name" "$took")")
  echo "windows: $step_name done in ${took}s"
}
skipped() {
  timings+=("$(printf '%-22s %6s' "$1" cached)")
  echo "windows: $1 cached ($stamps/$1)"
}
# Runs a long command with its output in the step's log; on failure shows the log's end.
logged() {
  local log="$logs/$step_name.log"
  if ! "$@" >>"$log" 2>&1; then
    echo "windows: $step_name failed; the end of $log:" >&2
    tail -n 40 "$log" >&2
    exit 1
  fi
}
# A cached step runs when its stamp is missing and leaves the stamp when it succeeds.
cached_step() {
  local name="$1"
  shift
  if [ -e "$stamps/$name" ]; then
    skipped "$name"
    return 0
  fi
  begin "$name"
  : >"$logs/$name.log"
  if "$@"; then
    touch "$stamps/$name"
    end
  else
    step_name="$name (not built)"
    end
    echo "windows: WARNING: $name was not built; a later run tries again" >&2
  fi
}

installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"
}

install_dependencies() {
  "$root/scripts/setup-deps.sh"
  local packages=(g++-mingw-w64-x86-64 mingw-w64-tools wine64 qt6-base-dev-tools dpkg-dev
                  cmake ninja-build zip unzip xvfb xauth xdotool imagemagick libcli11-dev
                  libgtest-dev librsvg2-bin)
  local missing=()
  for package in "${packages[@]}"; do
    installed "$package" || missing+=("$package")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}

# The version of the source package that built an installed package (or, when it is not
# installed, of the candidate apt would install).
source_version() {
  local version
  version="$(dpkg-query -W -f='${source:Version}' "$1" 2>/dev/null || true)"
  if [ -z "$version" ]; then
    version="$(apt-cache show --no-all-versions "$1" 2>/dev/null |
      sed -n 's/^Source: .* (\(.*\))$/\1/p;s/^Version: //p' | head -n 1)"
  fi
  echo "$version"
}

# Debian's source packages need a deb-src entry; this machine's sources may have none.
enable_source_packages() {
  local list=/etc/apt/sources.list.d/keelmark-deb-src.sources
  if apt-cache showsrc zlib 2>/dev/null | grep -q '^Package: zlib'; then
    return 0
  fi
  if [ ! -e "$list" ]; then
    $sudo tee "$list" >/dev/null <<'EOF'
# Added by Keelmark's scripts/windows.sh: Debian's source packages for the Windows build.
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
  fi
  $sudo apt-get update -qq
}

# Unpacks the source package NAME of the version that built the installed PACKAGE (as
# Debian builds it, with its patches) into $sources/NAME; apt checks the signed index
# and the hashes. An unpacked tree of that version is reused. Returns 1 when apt cannot
# download it (the download's messages are in the step's log).
fetch_source() {
  local name="$1" version
  version="$(source_version "$2")"
  if [ -z "$version" ]; then
    echo "windows: no version of $2 to take the source package $name from" >&2
    exit 1
  fi
  [ "$(cat "$sources/$name/.keelmark-version" 2>/dev/null)" = "$version" ] && return 0
  enable_source_packages
  local work="$sources/.fetch-$name"
  rm -rf "$work" "${sources:?}/$name"
  mkdir -p "$work"
  if ! (cd "$work" && apt-get source -q "$name=$version" >>"$logs/$step_name.log" 2>&1); then
    echo "windows: apt-get source $name=$version failed:" >&2
    grep -E '^(E|Err):' "$logs/$step_name.log" | sed 's/^/windows:   /' >&2
    rm -rf "$work"
    return 1
  fi
  local unpacked
  unpacked="$(find "$work" -mindepth 1 -maxdepth 1 -type d | head -n 1)"
  mv "$unpacked" "$sources/$name"
  echo "$version" >"$sources/$name/.keelmark-version"
  rm -rf "$work"
}

# zlib as a static library (Debian's source keeps no Windows build files): the core links
# it into the programs, so no zlib DLL is shipped.
step_zlib() {
  fetch_source zlib zlib1g || exit 1
  local work="$cache/build/zlib" file
  rm -rf "$work"
  mkdir -p "$work" "$prefix/include" "$prefix/lib"
  for file in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast \
              inflate inftrees trees uncompr zutil; do
    logged "$triple-gcc-posix" -O2 -D_LARGEFILE64_SOURCE=1 -c "$sources/zlib/$file.c" \
      -o "$work/$file.o"
  done
  logged "$triple-ar" rcs "$prefix/lib/libz.a" "$work"/*.o
  cp "$sources/zlib/zlib.h" "$sources/zlib/zconf.h" "$prefix/include/"
}

step_googletest() {
  local work="$cache/build/googletest"
  rm -rf "$work"
  logged cmake -S /usr/src/googletest -B "$work" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF -DBUILD_GMOCK=ON
  logged "${slow[@]}" cmake --build "$work" -j"$jobs"
  logged cmake --install "$work"
}

# CLI11 is header-only: its headers and package files, copied into the target's prefix
# where a cross build looks for packages.
step_cli11() {
  mkdir -p "$prefix/include" "$prefix/share/cmake"
  cp -a /usr/include/CLI "$prefix/include/"
  cp -a /usr/share/cmake/CLI11 "$prefix/share/cmake/"
}

# Qt modules share these settings: a lean release build of shared libraries, the
# host's tools, installed into $qt.
qt_configure() {
  local source="$1" work="$2"
  shift 2
  logged cmake -S "$source" -B "$work" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DKEELMARK_WINDOWS_PREFIX="$prefix;$qt" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$qt" -DCMAKE_PREFIX_PATH="$qt" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DQT_BUILD_TESTS=OFF -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_BENCHMARKS=OFF "$@"
}
qt_build() {
  logged "${slow[@]}" cmake --build "$1" -j"$jobs"
  logged cmake --install "$1"
}

# The editor uses Core, Gui and Widgets (and Svg and Charts from their own modules):
# no network, databases, printing, D-Bus or OpenGL; PNG and the rest of the image and
# text code (and zlib) from Qt's bundled copies.
# Two changes to the Windows platform plugin's source, so that it builds from Debian's
# source with the features chosen here. Debian's qtbase leaves out src/3rdparty/wintab
# (its licence permits no changes), which the plugin includes for graphics tablets: it
# is built without its Wintab tablet support; Qt's other features stay as they are.
patch_qtbase() {
  local plugin="$sources/qt6-base/src/plugins/platforms/windows"
  [ -e "$sources/qt6-base/src/3rdparty/wintab/wintab.h" ] && return 0
  grep -q 'KEELMARK_NO_WINTAB' "$plugin/CMakeLists.txt" && return 0
  sed -i 's|^#if QT_CONFIG(tabletevent)$|#if QT_CONFIG(tabletevent) \&\& !defined(KEELMARK_NO_WINTAB)|' \
    "$plugin/qwindowscontext.cpp" "$plugin/qwindowspointerhandler.cpp" \
    "$plugin/qwindowspointerhandler.h"
  sed -i 's|CONDITION QT_FEATURE_tabletevent$|CONDITION QT_FEATURE_tabletevent AND EXISTS ${QtBase_SOURCE_DIR}/src/3rdparty/wintab/wintab.h|' \
    "$plugin/CMakeLists.txt"
  printf '\ntarget_compile_definitions(QWindowsIntegrationPlugin PRIVATE KEELMARK_NO_WINTAB)\n' \
    >>"$plugin/CMakeLists.txt"
  # Qt Gui builds its DirectWrite font database only with Direct2D, which is off here;
  # the plugin then keeps to the GDI font database, its default.
  sed -i 's|^#if QT_CONFIG(directwrite3)$|#if QT_CONFIG(directwrite3) \&\& QT_CONFIG(direct2d)|' \
    "$plugin/qwindowsintegration.cpp"
}

step_qtbase() {
  fetch_source qt6-base qt6-base-dev-tools || exit 1
  patch_qtbase
  local work="$cache/build/qtbase"
  qt_configure "$sources/qt6-base" "$work" \
    -DFEATURE_opengl=OFF -DINPUT_opengl=no -DFEATURE_vulkan=OFF \
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF \
    -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_testlib=OFF \
    -DFEATURE_xml=OFF -DFEATURE_jpeg=OFF -DFEATURE_direct2d=OFF \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_png=OFF \
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF \
    -DFEATURE_system_doubleconversion=OFF
  qt_build "$work"
}
# Svg and Charts are built when Debian's mirror serves their sources; without Svg the
# editor draws its icons from PNGs (cmake/PngIcons.cmake).
step_qtsvg() {
  fetch_source qt6-svg libqt6svg6 || return 1
  local work="$cache/build/qtsvg"
  qt_configure "$sources/qt6-svg" "$work"
  qt_build "$work"
}
step_qtcharts() {
  fetch_source qt6-charts libqt6charts6 || return 1
  local work="$cache/build/qtcharts"
  qt_configure "$sources/qt6-charts" "$work"
  qt_build "$work"
}

wine=/usr/lib/wine/wine64
command -v wine64 >/dev/null 2>&1 && wine="$(command -v wine64)"
export WINEPREFIX="$cache/wine" WINEARCH=win64 WINEDEBUG=-all

# The MinGW runtime the programs and Qt link: shipped beside the programs.
mingw_runtime() {
  local name
  for name in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
    realpath "$("$triple-g++-posix" -print-file-name="$name")"
  done
}

step_keelmark() {
  local gui=OFF
  [ -n "$with_gui" ] && gui=ON
  : >"$logs/keelmark.log"
  # Tests are listed when ctest runs them (under Wine), not while building.
  logged cmake -S "$root" -B "$build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DKEELMARK_WINDOWS_PREFIX="$prefix;$qt" \
    -DCMAKE_BUILD_TYPE=Release -DKEELMARK_BUILD_GUI="$gui" -DKEELMARK_BUILD_TESTS=ON \
    -DKEELMARK_BUILD_BENCH=ON -DCMAKE_CROSSCOMPILING_EMULATOR="$wine" \
    -DCMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE=PRE_TEST \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  logged "${slow[@]}" cmake --build "$build" -j"$jobs"
  # The tests and tools run from the build folder: the runtime beside them.
  cp $(mingw_runtime) "$build/"
  find "$build" -name '*.exe' -not -path '*/CMakeFiles/*' -printf '%h\n' | sort -u |
    while read -r folder; do cp $(mingw_runtime) "$folder/"; done
}

# The DLLs a program or library imports that are shipped with it (Qt's, the MinGW
# runtime), found by name in the folders of the libraries built for the target and of
# the compiler; Windows' own DLLs are in none of them. Follows the imports of the DLLs.
dll_folders() {
  echo "$qt/bin"
  echo "$prefix/bin"
  mingw_runtime | xargs -n 1 dirname | sort -u
}
imports() {
  "$triple-objdump" -p "$1" | sed -n 's/^\s*DLL Name: //p'
}
collect_dlls() {
  local into="$1"
  shift
  local queue=("$@") seen=" " file name folder
  while [ ${#queue[@]} -gt 0 ]; do
    file="${queue[0]}"
    queue=("${queue[@]:1}")
    for name in $(imports "$file"); do
      case "$seen" in *" ${name,,} "*) continue ;; esac
      seen+="${name,,} "
      while read -r folder; do
        if [ -e "$folder/$name" ]; then
          cp "$folder/$name" "$into/"
          queue+=("$folder/$name")
          break
        fi
      done < <(dll_folders)
    done
  done
}

version() {
  sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt"
}

step_package() {
  local name="keelmark-$(version)-windows-x64"
  local stage="$build/package/$name"
  rm -rf "$build/package" "$build/$name.zip"
  mkdir -p "$stage"
  local programs=("$build/src/cli/keelmark-cli.exe")
  [ -e "$build/src/gui/keelmark.exe" ] && programs+=("$build/src/gui/keelmark.exe")
  cp "${programs[@]}" "$stage/"
  "$triple-strip" "$stage"/*.exe
  # Plugins Qt loads at run time: the Windows platform, the native style, the SVG icon
  # engine and image format (when Qt Svg was built).
  local plugins=() plugin
  if [ -e "$build/src/gui/keelmark.exe" ]; then
    for plugin in platforms/qwindows.dll styles/qwindowsvistastyle.dll \
                  iconengines/qsvgicon.dll imageformats/qsvg.dll; do
      [ -e "$qt/plugins/$plugin" ] || continue
      mkdir -p "$stage/$(dirname "$plugin")"
      cp "$qt/plugins/$plugin" "$stage/$plugin"
      plugins+=("$stage/$plugin")
    done
    # The plugins beside the program, where Qt looks first.
    printf '[Paths]\nPrefix = .\nPlugins = .\nTranslations = translations\n' >"$stage/qt.conf"
  fi
  collect_dlls "$stage" "$stage"/*.exe "${plugins[@]}"
  # Debian's MinGW runtime DLLs carry their debugging symbols: a tenth of the size without.
  find "$stage" -name '*.dll' -exec "$triple-strip" --strip-unneeded {} +
  cp -r "$root/dat" "$stage/dat"
  cp -r "$root/samples" "$stage/samples"
  if compgen -G "$build/src/gui/translations/*.qm" >/dev/null; then
    mkdir -p "$stage/translations"
    cp "$build"/src/gui/translations/*.qm "$stage/translations/"
  fi
  cp "$root/README.md" "$root/LICENSE" "$stage/"
  (cd "$build/package" && zip -q -r -9 -X "$build/$name.zip" "$name")
  zip_file="$build/$name.zip"
  echo "windows: $zip_file ($(du -k "$zip_file" | cut -f 1) KiB, $(unzip -Z1 "$zip_file" | grep -vc '/$') files)"
}

# Starts a Windows program under Wine from the folder given first; fails with it.
in_wine() {
  local folder="$1"
  shift
  (cd "$folder" && "$wine" "$@")
}

wine_prefix() {
  mkdir -p "$WINEPREFIX"
  logged "$wine" wineboot --init
  "$(dirname "$wine")/wineserver" --wait || true
}

# The editor from the unpacked zip, in Xvfb under Wine, on a copy of the sample ship
# file: its window must come up with the file's name, the Weapons page and the weapon
# dialog must show, and the pictures of each go to $KEELMARK_WINDOWS_SHOTS (default
# build-windows/shots/) for a look. The clicks are at the places of the tab and the slot
# in the window as this build lays it out (there is no window manager for keys).
gui_check() {
  local work="$1"
  local shots="${KEELMARK_WINDOWS_SHOTS:-$build/shots}"
  local unpacked="$work/unpacked"
  echo "windows: the editor from the unpacked zip, under Wine in Xvfb"
  mkdir -p "$unpacked" "$shots"
  unzip -q "$zip_file" -d "$unpacked"
  local program
  program="$(dirname "$(find "$unpacked" -name keelmark.exe | head -n 1)")"
  cp "$root/samples/shiplist.txt" "$work/shiplist.txt"
  if ! KEELMARK_WINE="$wine" xvfb-run -a -s "-screen 0 1600x1000x24" \
      bash "$root/scripts/windows-gui-check.sh" "$program" "$work/shiplist.txt" "$shots" \
      >>"$logs/wine tests.log" 2>&1; then
    echo "windows:   FAILED: $(tail -n 1 "$logs/wine tests.log")"
    return 1
  fi
  if ! cmp -s "$root/samples/shiplist.txt" "$work/shiplist.txt"; then
    echo "windows:   FAILED: looking at the file changed it"
    return 1
  fi
  echo "windows:   $(grep '^shown:' "$logs/wine tests.log" | tr '\n' ' ')"
  echo "windows:   pictures in $shots"
}

# The checks under Wine: the core's and the command line's tests, a byte-for-byte round
# trip of a large file, and the editor from the unpacked zip in Xvfb with screenshots.
step_wine_tests() {
  local failed=0 output
  : >"$logs/wine tests.log"
  [ -e "$WINEPREFIX/system.reg" ] || wine_prefix

  # The tests find the samples and fixtures through the source folder's path, which Wine
  # reaches through its drive for /, from a working folder on that drive.
  echo "windows: core and command-line tests (keelmark_core_tests.exe)"
  output="$logs/core-tests.log"
  if in_wine "$root" "$build/tests/keelmark_core_tests.exe" >"$output" 2>&1; then
    echo "windows:   $(grep -E '^\[  PASSED  \]' "$output")"
    # Tests of what this system cannot do (symbolic links without the privilege, names
    # that differ only in case) say so and are left out.
    tr -d '\r' <"$output" | grep -E '^\[  SKIPPED \] [A-Za-z.]+$' | sort -u |
      sed 's/^/windows:     /'
  else
    echo "windows:   FAILED: $(grep -E '^\[  (PASSED|FAILED)  \]' "$output" | tr '\n' ' ')"
    grep -E '^\[  FAILED  \] [A-Za-z]' "$output" | sort -u | sed 's/^/windows:     /'
    failed=1
  fi
  echo "windows:   of them command-line tests passed:" \
    "$(grep -cE '^\[       OK \] (Cli[A-Za-z]*|CheckCommand|BpvCommand|StatsCommand)\.' "$output")"

  local cli_version
  cli_version="$(in_wine "$root" "$build/src/cli/keelmark-cli.exe" --version | tr -d '\r')"
  if [ "$cli_version" = "keelmark-cli $(version)" ]; then
    echo "windows:   keelmark-cli.exe --version: $cli_version"
  else
    echo "windows:   FAILED: keelmark-cli.exe --version printed '$cli_version'"
    failed=1
  fi

  local work="$build/wine-check"
  rm -rf "$work"
  mkdir -p "$work"
  echo "windows: round trip of a 6,000-row ship file with keelmark-cli.exe"
  if in_wine "$root" "$build/bench/keelmark_make_large_spec.exe" "$work/large.txt" 6000 &&
     in_wine "$work" "$build/src/cli/keelmark-cli.exe" roundtrip large.txt large-out.txt &&
     cmp "$work/large.txt" "$work/large-out.txt"; then
    echo "windows:   identical, $(wc -c <"$work/large.txt") bytes," \
      "$(grep -c $'\r$' "$work/large.txt") lines ending CR LF"
  else
    echo "windows:   FAILED: the round trip changed the file (or did not run)"
    failed=1
  fi

  if [ -e "$build/src/gui/keelmark.exe" ]; then
    gui_check "$work" || failed=1
  fi
  return "$failed"
}

begin dependencies
install_dependencies
end
cached_step zlib step_zlib
cached_step googletest step_googletest
cached_step cli11 step_cli11
if [ -n "$with_gui" ]; then
  cached_step qtbase step_qtbase
  cached_step qtsvg step_qtsvg
  cached_step qtcharts step_qtcharts
fi
if [ -n "$libraries_only" ]; then
  printf 'windows: %s\n' "${timings[@]}"
  exit 0
fi

begin keelmark
step_keelmark
end
begin package
step_package
end

if [ -n "$run_tests" ]; then
  begin "wine tests"
  tests_failed=0
  step_wine_tests || tests_failed=1
  end
fi

echo "windows: wall time of each step"
printf 'windows:   %s\n' "${timings[@]}"
echo "windows: total $((SECONDS - script_start))s"
if [ "${tests_failed:-0}" -ne 0 ]; then
  echo "windows: some checks under Wine FAILED (see above)" >&2
  exit 1
fi
