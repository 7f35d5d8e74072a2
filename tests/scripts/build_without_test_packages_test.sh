#!/usr/bin/env bash
# Checks that the game configures without the packages only the tests need: without GoogleTest and
# Google Benchmark the tests and the benchmarks are left out and the game stays, without Google
# Benchmark alone only the benchmarks go, the line saying so is shown where the configure's output
# is not, and a configure that asks for every part refuses.
# Usage: build_without_test_packages_test.sh SOURCE_DIR CMAKE
set -euo pipefail
source_dir=$1 cmake=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# Configures a build in a folder of its own as if the named packages were not installed; prints
# the build's targets, or the configure's output where it fails.
configure_without() {
  local build=$scratch/$1 package missing=()
  shift
  for package in "$@"; do missing+=("-DCMAKE_DISABLE_FIND_PACKAGE_$package=ON"); done
  "$cmake" -S "$source_dir" -B "$build" -G Ninja "${missing[@]}" ${settings[@]+"${settings[@]}"} \
    >"$build.log" 2>&1 || { cat "$build.log"; return 1; }
  "$cmake" --build "$build" --target help | sed -E 's/^(\.\.\. )?([^: ]+).*/\2/'
}
has_target() { grep -qxF "$2" <<<"$1"; }

settings=()
targets=$(configure_without neither GTest benchmark) || fail "without GoogleTest and Google Benchmark the configure fails: $targets"
has_target "$targets" circle-shooter || fail "without the test packages there is no game to build"
for target in game_tests platform_tests tick_bench fuzz_to_replay; do
  ! has_target "$targets" "$target" || fail "without GoogleTest the build still has $target"
done

targets=$(configure_without no-benchmark benchmark) || fail "without Google Benchmark the configure fails: $targets"
has_target "$targets" game_tests || fail "without Google Benchmark alone the tests are left out too"
! has_target "$targets" tick_bench || fail "without Google Benchmark the build still has tick_bench"

# The line that says what is left out reaches the user through scripts/build.sh (and play.sh),
# which keep only the configure's errors and notices, on its standard error.
said=$("$cmake" -S "$source_dir" -B "$scratch/said" -G Ninja -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON 2>&1 >/dev/null) ||
  fail "without GoogleTest the configure fails: $said"
grep -qxF "GoogleTest (package libgtest-dev) is missing: the tests and the benchmarks are left out" <<<"$said" ||
  fail "without GoogleTest the configure does not say so on its standard error: $said"

# The test command's configure needs both.
settings=(-DCIRCLE_SHOOTER_REQUIRE_TESTS=ON)
for package in GTest benchmark; do
  ! configure_without "required-$package" "$package" >/dev/null ||
    fail "a configure that requires the tests passes without $package"
done

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "all checks passed"
