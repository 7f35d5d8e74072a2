#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite; the suite again in the
# portable build; the fuzzer for a bounded time and the same suite in the sanitizer build; and the
# Windows suite under Wine and the browser suite where a Qt for each is cached already.
set -euo pipefail
[ $# -eq 0 ] || { echo "usage: $0 (no arguments)" >&2; exit 2; }
cd "$(dirname "$0")/.."
# ctest names a skipped test without its reason: the reasons, from the tests' own output in the
# build folder's log (GoogleTest's "Skipped" and the line after it, a script's "SKIP: …").
say_skipped() {
  awk '/^[0-9]+\/[0-9]+ Test: / { name = $3 }
       /: Skipped$/ { getline; print "Skipped: " name ": " $0 }
       /^SKIP: / { print "Skipped: " name ": " substr($0, 7) }' "$1/Testing/Temporary/LastTest.log"
}
scripts/setup-debian.sh test
# Every test and benchmark: a missing GoogleTest or Google Benchmark is an error here.
scripts/build.sh -DCIRCLE_SHOOTER_REQUIRE_TESTS=ON
ctest --test-dir build --output-on-failure -j "$(nproc)"
say_skipped build
# Only the portable paths on Qt alone, in build-portable/, so that they never rot.
cmake --preset portable >/dev/null
cmake --build --preset portable
ctest --preset portable -j "$(nproc)"
say_skipped build-portable
# AddressSanitizer, LeakSanitizer and UBSan under clang, in build-asan/: the fuzzer for a bounded
# time, then the whole suite again.
cmake --preset asan >/dev/null
cmake --build --preset asan
scripts/fuzz.sh 60
ctest --preset asan -j "$(nproc)"
say_skipped build-asan
# The Windows build and its suite under Wine in build-windows/, where Qt for Windows is in the cache
# already: building that Qt takes too long here (run scripts/windows.sh once for it).
scripts/windows.sh --if-cached
# The web page and its browser suite in build-web/, where Qt for the web is in the cache already
# (scripts/web.sh builds it once).
scripts/web.sh --if-cached
