#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite; then the fuzzer for a
# bounded time and the same suite in the sanitizer build.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh
scripts/build.sh
ctest --test-dir build --output-on-failure -j "$(nproc)"
# AddressSanitizer, LeakSanitizer and UBSan under clang, in build-asan/: the fuzzer for a bounded
# time, then the whole suite again.
cmake --preset asan >/dev/null
cmake --build --preset asan
scripts/fuzz.sh 60
ctest --preset asan -j "$(nproc)"
