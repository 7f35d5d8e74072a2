#!/usr/bin/env bash
# Builds the game for 64-bit Windows on Debian 12: MinGW-w64 against a Qt built once from Debian's
# source into a cache, the tests under Wine on Xvfb, then a zip and an NSIS installer.
#   scripts/windows.sh               everything; Qt is built the first time only
#   scripts/windows.sh --if-cached   the same, or one line saying why not when Qt is not cached yet
set -euo pipefail
usage() { echo "usage: $0 [--if-cached]" >&2; exit 2; }
[ $# -eq 0 ] || { [ $# -eq 1 ] && [ "$1" = --if-cached ]; } || usage
repo=$(cd "$(dirname "$0")/.." && pwd)
source "$repo/scripts/cached-qt.sh" windows Windows "Windows suite"
gtest_prefix=$cache/googletest-windows
build_dir=$repo/build-windows
toolchain=$repo/cmake/mingw-w64-x86_64.cmake
wine=/usr/lib/wine/wine64 wineserver=/usr/lib/wine/wineserver64

[ $# -eq 0 ] || exit_unless_qt_cached

install_packages() {
  install_missing g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix mingw-w64-tools \
    wine64 nsis icoutils librsvg2-bin dpkg-dev cmake ninja-build xvfb xauth xdotool scrot xclip netpbm \
    unzip googletest qt6-base-dev qt6-base-dev-tools qt6-l10n-tools qt6-tools-dev \
    qt6-translations-l10n fonts-dejavu-core fonts-comic-neue fonts-wqy-microhei python3-fonttools
}

# Qt for Windows with the MinGW-w64 toolchain, without OpenGL, D-Bus, SQL, the network, Vulkan
# and tablets, which the game does not use.
build_windows_qt() {
  build_qt echo -xplatform win32-g++ -no-opengl -no-dbus -no-feature-sql -no-feature-network \
    -no-feature-vulkan -no-feature-tabletevent -- -DCMAKE_TOOLCHAIN_FILE="$toolchain"
}

# GoogleTest for the tests, from Debian's source of it.
build_googletest() {
  [ -f "$gtest_prefix/lib/cmake/GTest/GTestConfig.cmake" ] && return
  local work=$cache/googletest-windows-build
  rm -rf "$work"
  cmake -S /usr/src/googletest -B "$work" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$gtest_prefix" >/dev/null
  cmake --build "$work" --parallel "$jobs"
  cmake --install "$work" >/dev/null
  rm -rf "$work"
}

build_game() {
  cmake -S "$repo" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCIRCLE_SHOOTER_WINDOWS_PREFIXES="$qt_prefix;$gtest_prefix" -DCIRCLE_SHOOTER_REQUIRE_TESTS=ON \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$host_cmake_dir" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$wine" -DCMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE=PRE_TEST \
    >/dev/null
  cmake --build "$build_dir" --parallel "$jobs"
}

# A path of this machine as Wine names it.
windows_path() { printf 'Z:%s' "${1//\//\\}"; }

# A Wine of the build's own on an X server of its own: the MinGW run-time and Qt's DLLs on its
# PATH, its services started once (else every program waits for them), windows left to itself
# rather than a window manager, which Xvfb lacks (else every window that closes waits), and no
# entries of its own in this machine's desktop menus for what the installer puts in the Start menu.
start_wine() {
  export WINEPREFIX=$build_dir/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
  local gcc_dlls
  gcc_dlls=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
  WINEPATH="$(windows_path "$gcc_dlls");$(windows_path /usr/x86_64-w64-mingw32/lib);$(windows_path "$qt_prefix/bin")"
  export WINEPATH
  # Qt's offscreen platform, which the suites run on, reads its fonts from one folder on Windows:
  # there, the look-alikes that the suites draw with on Linux.
  local fonts=$build_dir/test-fonts
  mkdir -p "$fonts"
  ln -sf /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf \
    /usr/share/fonts/opentype/comic-neue/ComicNeue-Regular.otf "$fonts/"
  WINEQT_QPA_FONTDIR=$(windows_path "$fonts")
  export WINEQT_QPA_FONTDIR
  local display_file=$build_dir/xvfb-display
  rm -f "$display_file"
  # -noreset: between two tests the server may have no client, and a server that resets then
  # refuses the next test's first connection for a moment.
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$display_file" 2>/dev/null &
  xvfb=$!
  trap '"$wineserver" -k 2>/dev/null || true; kill "$xvfb" 2>/dev/null || true' EXIT
  while [ ! -s "$display_file" ]; do
    kill -0 "$xvfb" 2>/dev/null || { echo "Xvfb did not start" >&2; exit 1; }
    sleep 0.1
  done
  DISPLAY=:$(<"$display_file")
  export DISPLAY
  "$wineserver" -k 2>/dev/null || true  # one left by an earlier run knows another display
  rm -rf "$WINEPREFIX"                   # afresh, with nothing left by an earlier run
  mkdir -p "$WINEPREFIX"                 # the first program below fills it
  "$wineserver" -p
  "$wine" cmd /c exit >/dev/null 2>&1
  "$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
}

install_packages
find_host_cmake_dir
build_windows_qt
build_googletest
build_game
# The zip and the installer first: the suite installs and uninstalls the game with it.
(cd "$build_dir" && cpack >/dev/null)
start_wine
# The programs list their tests once before the suite runs, rather than many at once; and half
# as many run at once as the jobs of a build, since Wine's programs start slowly on a busy machine
# and the timer tests run late.
ctest --test-dir "$build_dir" -N >/dev/null
ctest --test-dir "$build_dir" --output-on-failure -j $(((jobs + 1) / 2))
echo "For Windows: the zip and the installer in $build_dir (circle-shooter-*-win64.zip and .exe)"
