# Sourced by web.sh and windows.sh, which build the game against a Qt built once from Debian's
# source into a cache: `source cached-qt.sh KIND WHAT SUITE`, e.g. `web "the web" "Web suite"`.
# Sets qt_version, cache, qt_prefix and jobs; defines the --if-cached check, the host's CMake
# folder and build_qt's frame.
# shellcheck shell=bash
source "$(dirname "${BASH_SOURCE[0]}")/debian-source.sh"
source "$(dirname "${BASH_SOURCE[0]}")/install-missing.sh"

qt_kind=$1 qt_for=$2 qt_suite=$3
qt_version=6.4.2
cache=${CIRCLE_SHOOTER_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/circle-shooter}
qt_prefix=$cache/qt6-$qt_kind-$qt_version
# As many jobs as cores, up to 8.
jobs=$(( $(nproc) < 8 ? $(nproc) : 8 ))

qt_cached() { [ -f "$qt_prefix/lib/cmake/Qt6/Qt6Config.cmake" ]; }

# For --if-cached: ends the script with one line saying why, where Qt is not cached yet.
exit_unless_qt_cached() {
  qt_cached && return
  echo "$qt_suite skipped: no Qt for $qt_for in $qt_prefix yet (scripts/$qt_kind.sh builds it once)"
  exit 0
}

# Sets host_cmake_dir, the folder of the host's CMake packages where the host's Qt tools are
# found: the multiarch one of this machine, which dpkg-dev (both scripts install it) names.
find_host_cmake_dir() {
  host_cmake_dir=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake
}

# build_qt SAY QT_OPTION… [-- CMAKE_OPTION…]: unless Qt is cached, says so with the command SAY,
# fetches Debian's qtbase into a fresh work folder, configures it with the options that both
# builds share and these, builds it and installs it into the cache.
build_qt() {
  qt_cached && return
  local say=$1 qt_options=()
  shift
  while [ $# -gt 0 ] && [ "$1" != -- ]; do qt_options+=("$1"); shift; done
  [ $# -eq 0 ] || shift
  "$say" "building Qt $qt_version for $qt_for into $qt_prefix once with $jobs jobs (docs/$qt_kind.md says how long it takes)"
  local work=$cache/qt6-$qt_kind-build
  rm -rf "$work" && mkdir -p "$work/build"
  fetch_debian_source qt6-base "$work"
  (cd "$work/build" && ../source/configure -prefix "$qt_prefix" -release -qt-host-path /usr \
     -nomake examples -nomake tests -no-icu -qt-zlib -qt-libpng -no-libjpeg -qt-freetype \
     -qt-harfbuzz -qt-pcre "${qt_options[@]}" -- -G Ninja -DQT_HOST_PATH_CMAKE_DIR="$host_cmake_dir" "$@")
  cmake --build "$work/build" --parallel "$jobs"
  cmake --install "$work/build"
  rm -rf "$work"
}
