#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite; then the same suite
# in the sanitizer build, and the fuzzer for a bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh
scripts/build.sh
ctest --test-dir build --output-on-failure -j "$(nproc)"
# AddressSanitizer, LeakSanitizer and UBSan under clang, in build-asan/.
CTEST_PARALLEL_LEVEL=$(nproc) cmake --workflow --preset asan
scripts/fuzz.sh 60
