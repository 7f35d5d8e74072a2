#!/usr/bin/env bash
# Configures and builds the project in build/ (Release with debug info): leading -D settings go to
# the configure, the other args to cmake --build.
set -euo pipefail
cd "$(dirname "$0")/.."
# A new build folder gets Ninja; one made before keeps its own generator, which cmake cannot change.
generator=(-G Ninja)
[ ! -f build/CMakeCache.txt ] || generator=()
settings=()
while [[ "${1:-}" == -D* ]]; do settings+=("$1"); shift; done
cmake -S . -B build "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${settings[@]}" >/dev/null
cmake --build build "$@"
