#!/usr/bin/env bash
# Configures and builds the project in build/ (Release with debug info); extra args go to cmake --build.
set -euo pipefail
cd "$(dirname "$0")/.."
# A new build folder gets Ninja; one made before keeps its own generator, which cmake cannot change.
generator=(-G Ninja)
[ ! -f build/CMakeCache.txt ] || generator=()
cmake -S . -B build "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build "$@"
