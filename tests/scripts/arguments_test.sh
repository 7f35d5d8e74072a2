#!/usr/bin/env bash
# Every script of scripts/ refuses what it does not take with its usage and status 2 before it
# does anything (build.sh hands its own to CMake, which refuses what it does not know), and web.sh
# and windows.sh with --if-cached and no Qt in the cache say so and end.
# Usage: arguments_test.sh SOURCE_DIR
# The scripts run with a PATH of only the few programs they need before that point, so that one
# that goes on past a wrong argument stops at its first other command instead of building.
set -euo pipefail
source_dir=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/bin" "$scratch/cache"
ln -s "$(command -v dirname)" "$(command -v nproc)" "$scratch/bin/"
bash=$(command -v bash)
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# STATUS, the text its output must hold, the script and its arguments.
cases=(
  "2|usage:|web.sh --bogus"
  "2|usage:|web.sh --if-cached --bench"
  "2|usage:|web.sh --serve port"
  "2|usage:|web.sh --serve 8000 8001"
  "2|usage:|windows.sh --bogus"
  "2|usage:|windows.sh --if-cached extra"
  "2|usage:|setup-debian.sh everything"
  "2|usage:|fuzz.sh ten"
  "2|usage:|fuzz.sh 60 0"
  "2|usage:|fuzz.sh 60 2 3"
  "2|usage:|screenshot.sh build/window/circle-shooter extra"
  "2|usage:|test.sh --help"
  "2|usage:|play.sh --help"
  "2|usage:|bench.sh --help"
  "2|usage:|sway-run"
  "0|Web suite skipped: no Qt for the web in $scratch/cache/qt6-web-6.4.2 yet|web.sh --if-cached"
  "0|Windows suite skipped: no Qt for Windows in $scratch/cache/qt6-windows-6.4.2 yet|windows.sh --if-cached"
)
for case in "${cases[@]}"; do
  IFS='|' read -r expected said command <<<"$case"
  read -ra words <<<"$command"
  status=0
  output=$(cd "$scratch" && timeout 20 env -i PATH="$scratch/bin" HOME="$scratch" CIRCLE_SHOOTER_CACHE="$scratch/cache" \
             "$bash" "$source_dir/scripts/${words[0]}" "${words[@]:1}" 2>&1) || status=$?
  [ "$status" -eq "$expected" ] || fail "scripts/$command ends with status $status, not $expected: $output"
  grep -qF -- "$said" <<<"$output" || fail "scripts/$command does not say '$said': $output"
done

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "all checks passed"
