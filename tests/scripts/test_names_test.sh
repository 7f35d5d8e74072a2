#!/usr/bin/env bash
# Checks that every test of the build is named by what it tests: no case of a parameterised test
# is only a number (…/3) or shown as raw bytes ("GetParam() = 24-byte object <…>").
# Usage: test_names_test.sh CTEST BUILD_DIR
set -euo pipefail
ctest=$1 build_dir=$2
names=$("$ctest" --test-dir "$build_dir" -N | sed -nE 's/^ *Test +#[0-9]+: //p')
[ -n "$names" ] || { echo "FAIL: ctest lists no tests in $build_dir" >&2; exit 1; }
unnamed=$(grep -E '/[0-9]+( |$)|byte object <' <<<"$names" || true)
if [ -n "$unnamed" ]; then
  echo "FAIL: tests named by a number or by raw bytes (give their cases a name generator and PrintTo):" >&2
  echo "$unnamed" >&2
  exit 1
fi
echo "all $(wc -l <<<"$names") tests are named"
