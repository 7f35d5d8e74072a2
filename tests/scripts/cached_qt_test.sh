#!/usr/bin/env bash
# build_qt's frame, which web.sh and windows.sh share (scripts/cached-qt.sh): where Qt is not
# cached it says so, fetches Debian's qtbase into a work folder emptied first, configures it with
# the shared options, the script's own and, after `--`, CMake's with the host's multiarch folder,
# builds and installs it, and removes the work folder; where Qt is cached it does nothing.
# Usage: cached_qt_test.sh SOURCE_DIR
# The fetch, Qt's configure, cmake and dpkg-architecture are stand-ins that write down their calls.
set -euo pipefail
source_dir=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

mkdir "$scratch/bin"
printf '#!/bin/bash\n[ "$1" = -qDEB_HOST_MULTIARCH ] && echo test-arch-gnu\n' >"$scratch/bin/dpkg-architecture"
chmod +x "$scratch/bin/dpkg-architecture"
export PATH="$scratch/bin:$PATH" CIRCLE_SHOOTER_CACHE=$scratch/cache
calls=$scratch/calls
source "$source_dir/scripts/cached-qt.sh" web "the web" "Web suite"
work=$cache/qt6-web-build

fetch_debian_source() {
  echo "fetch $1, work folder holding: $(ls -A "$2")" >>"$calls"
  mkdir -p "$2/source"
  printf '#!/bin/bash\necho "configure in $PWD: $*" >>"%s"\n' "$calls" >"$2/source/configure"
  chmod +x "$2/source/configure"
}
cmake() { echo "cmake $*" >>"$calls"; }
say() { echo "said: $*" >>"$calls"; }

# Not cached, a work folder left by a build that broke off.
mkdir -p "$work/old-build" && : >"$calls"
find_host_cmake_dir
build_qt say -static -no-feature-thread -- -DCMAKE_TOOLCHAIN_FILE=/toolchain.cmake
expected=(
  "said: building Qt 6.4.2 for the web into $cache/qt6-web-6.4.2 once with $jobs jobs (docs/web.md says how long it takes)"
  "fetch qt6-base, work folder holding: build"
  "configure in $work/build: -prefix $cache/qt6-web-6.4.2 -release -qt-host-path /usr -nomake examples -nomake tests -no-icu -qt-zlib -qt-libpng -no-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre -static -no-feature-thread -- -G Ninja -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/test-arch-gnu/cmake -DCMAKE_TOOLCHAIN_FILE=/toolchain.cmake"
  "cmake --build $work/build --parallel $jobs"
  "cmake --install $work/build"
)
diff <(printf '%s\n' "${expected[@]}") "$calls" >&2 || fail "build_qt without a cached Qt made other calls (above: - expected, + made)"
[ ! -e "$work" ] || fail "build_qt left its work folder $work"

# Cached: nothing at all.
mkdir -p "$cache/qt6-web-6.4.2/lib/cmake/Qt6" && : >"$cache/qt6-web-6.4.2/lib/cmake/Qt6/Qt6Config.cmake"
: >"$calls"
build_qt say -static
[ ! -s "$calls" ] || fail "build_qt with a cached Qt still did: $(cat "$calls")"

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "all checks passed"
