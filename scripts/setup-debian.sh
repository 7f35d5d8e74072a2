#!/usr/bin/env bash
# Installs the Debian 12 packages that are missing: `play` those that building and running the game
# need, `test` (the default) those and the ones the tests, the sanitizers and the benchmarks need.
# `--list play|test` prints the packages instead, one a line.
set -euo pipefail
source "$(dirname "$0")/install-missing.sh"

play_packages=(
  # build
  cmake ninja-build g++ pkg-config
  # the release build's hardening flags (dpkg-buildflags), as Debian builds its packages
  dpkg-dev
  # the window
  qt6-base-dev libx11-dev libxcb-shm0-dev fonts-comic-neue fonts-dejavu-core
  # the Chinese, Japanese and Korean texts, whose characters DejaVu lacks
  fonts-wqy-microhei
  # the icon's pictures at the theme's sizes, made from its SVG
  librsvg2-bin
  # the window natively on Wayland: Qt's Wayland platform plugin, Qt's platform headers that name
  # the window's surface, and the client library for the game's own surface
  qt6-wayland qt6-base-private-dev libwayland-dev
  # the catalogues: Qt's Linguist tools and their CMake functions, and Qt's own catalogues
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
)

test_packages=(
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # the sanitizer build and the fuzzer: clang with its sanitizer and libFuzzer run-times
  clang libclang-rt-14-dev
  # the end-to-end test in a real X server, its clipboard reader, xprop for the server's settings,
  # and strace for the system calls of the game's start
  xvfb xauth xdotool scrot xclip x11-utils strace
  # the end-to-end test on Wayland: a headless compositor, its screenshots, a virtual keyboard,
  # and wayland-scanner for the test's own virtual pointer
  sway grim wtype
  # the packaging test: validators, the .deb's file types, XML queries, the binary's sections
  desktop-file-utils appstream file libxml2-utils binutils
  # the fetch of Debian's sources: a stand-in for apt's proxy in its test
  python3
  # and Debian's checkers: lintian, hardening-check (devscripts), man for the manual page
  lintian devscripts man-db
)

usage() { echo "usage: $0 [--list] [play|test]" >&2; exit 2; }
list=false
if [ "${1:-}" = --list ]; then list=true; shift; fi
case "${1:-test}" in
  play) packages=("${play_packages[@]}") ;;
  test) packages=("${play_packages[@]}" "${test_packages[@]}") ;;
  *) usage ;;
esac
[ $# -le 1 ] || usage
if $list; then
  printf '%s\n' "${packages[@]}"
  exit 0
fi

install_missing "${packages[@]}"
