#!/usr/bin/env bash
# Checks that every test of the build is named by what it tests: no case of a parameterised test
# is only a number (…/3) or shown as raw bytes ("GetParam() = 24-byte object <…>").
# Usage: test_names_test.sh CTEST BUILD_DIR
set -euo pipefail
ctest=$1 build_dir=$2
# Listed from a scratch folder whose one subfolder is the build: CTest run in the build folder,
# even to list, would rewrite the log of the suite running there (Testing/Temporary/LastTest.log),
# which scripts/test.sh reads for the reasons of skipped tests.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
printf 'subdirs("%s")\n' "$build_dir" >"$scratch/CTestTestfile.cmake"
names=$("$ctest" --test-dir "$scratch" -N | sed -nE 's/^ *Test +#[0-9]+: //p')
[ -n "$names" ] || { echo "FAIL: ctest lists no tests in $build_dir" >&2; exit 1; }
unnamed=$(grep -E '/[0-9]+( |$)|byte object <' <<<"$names" || true)
if [ -n "$unnamed" ]; then
  echo "FAIL: tests named by a number or by raw bytes (give their cases a name generator and PrintTo):" >&2
  echo "$unnamed" >&2
  exit 1
fi
echo "all $(wc -l <<<"$names") tests are named"
