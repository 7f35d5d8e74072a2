#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite; the suite again in the
# portable build; the fuzzer for a bounded time and the same suite in the sanitizer build; and the
# Windows suite under Wine and the browser suite where a Qt for each is cached already.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh test
# Every test and benchmark: a missing GoogleTest or Google Benchmark is an error here.
scripts/build.sh -DCIRCLE_SHOOTER_REQUIRE_TESTS=ON
ctest --test-dir build --output-on-failure -j "$(nproc)"
# Only the portable paths on Qt alone, in build-portable/, so that they never rot.
cmake --preset portable >/dev/null
cmake --build --preset portable
ctest --preset portable -j "$(nproc)"
# AddressSanitizer, LeakSanitizer and UBSan under clang, in build-asan/: the fuzzer for a bounded
# time, then the whole suite again.
cmake --preset asan >/dev/null
cmake --build --preset asan
scripts/fuzz.sh 60
ctest --preset asan -j "$(nproc)"
# The Windows build and its suite under Wine in build-windows/, where Qt for Windows is in the cache
# already: building that Qt takes too long here (run scripts/windows.sh once for it).
scripts/windows.sh --if-cached
# The web page and its browser suite in build-web/, where Qt for the web is in the cache already
# (scripts/web.sh builds it once).
scripts/web.sh --if-cached
