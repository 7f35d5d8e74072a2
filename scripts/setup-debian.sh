#!/usr/bin/env bash
# Installs the Debian 12 packages that building, playing and testing need, where missing.
set -euo pipefail

packages=(
  # build
  cmake ninja-build g++ pkg-config
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # the sanitizer build and the fuzzer: clang with its sanitizer and libFuzzer run-times
  clang libclang-rt-14-dev
  # the window
  qt6-base-dev libx11-dev libxcb-shm0-dev fonts-comic-neue fonts-dejavu-core
  # the end-to-end test in a real X server
  xvfb xauth xdotool scrot
  # the packaging test: validators, the .deb's shared-library dependencies, XML queries
  desktop-file-utils appstream dpkg-dev file libxml2-utils
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
"${as_root[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
