#!/usr/bin/env bash
# Compiler warnings are errors where the environment's CI is true (true, 1, yes), not for any CI
# at all (CI=false), and the setting does not stick in the build folder once CI is unset; a value
# given with -D stays until CI changes.
# Usage: warnings_as_errors_test.sh SOURCE_DIR CMAKE
set -euo pipefail
source_dir=$1 cmake=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# Whether the game's sources compile with -Werror after configuring the build folder in turn
# with each step: "-" for CI unset, else CI's value, either followed by -D settings.
werror_after() {
  local build=$scratch/$1 step ci settings
  shift
  for step in "$@"; do
    read -r ci settings <<<"$step"
    # shellcheck disable=SC2086  # the settings are words
    if [ "$ci" = - ]; then
      env -u CI "$cmake" -S "$source_dir" -B "$build" -G Ninja $settings >"$build.log" 2>&1
    else
      env CI="$ci" "$cmake" -S "$source_dir" -B "$build" -G Ninja $settings >"$build.log" 2>&1
    fi || { echo "configure failed: $(tail -n 5 "$build.log")"; return; }
  done
  if grep -q -- ' -Werror' "$build/compile_commands.json"; then echo on; else echo off; fi
}

# EXPECTED | the configures, one after the other, separated by commas.
cases=(
  "off|-"
  "off|false"
  "off|0"
  "off|no"
  "on|true"
  "on|1"
  "on|yes"
  "off|true,-"
  "off|true,false"
  "on|- -DCIRCLE_SHOOTER_WERROR=ON"
  "on|- -DCIRCLE_SHOOTER_WERROR=ON,-"
  "off|true -DCIRCLE_SHOOTER_WERROR=OFF,true"
)
number=0
for case in "${cases[@]}"; do
  IFS='|' read -r expected steps <<<"$case"
  IFS=',' read -ra configures <<<"$steps"
  number=$((number + 1))
  got=$(werror_after "case$number" "${configures[@]}")
  [ "$got" = "$expected" ] || fail "configured with CI as '$steps': -Werror is $got, not $expected"
done

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "all checks passed"
