#!/usr/bin/env bash
# Checks that outside_programs_test.sh catches what it is for, on a small tree of its own: a test
# that runs xprop (x11-utils) with the test set lacking x11-utils, a test that runs it without
# naming its package, and one that names the wrong package; the same tree made right passes.
# Usage: outside_programs_catches_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
source "$source_dir/tests/need_program.sh"
need_program xprop x11-utils
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# A tree with the project's scripts, a test set of TEST_PACKAGES and a test whose body is BODY;
# the check's output, and whether it passed, as "passed" or "failed" on the last line.
check_tree() {
  local tree=$scratch/tree
  rm -rf "$tree" && mkdir -p "$tree/scripts" "$tree/tests/demo"
  cp "$source_dir"/scripts/{install-missing.sh,web.sh,windows.sh} "$tree/scripts/"
  printf '#!/usr/bin/env bash\nprintf "%%s\\n" %s\n' "$1" >"$tree/scripts/setup-debian.sh"
  chmod +x "$tree/scripts/setup-debian.sh"
  printf '#!/usr/bin/env bash\nsource "$(dirname "$0")/../need_program.sh"\n%s\n' "$2" >"$tree/tests/demo/demo_test.sh"
  cp "$source_dir/tests/need_program.sh" "$tree/tests/"
  if bash "$source_dir/tests/scripts/outside_programs_test.sh" "$tree" 2>&1; then echo passed; else echo failed; fi
}

# what ^ the test set ^ the test's body ^ a line the check must print, or "passed"
while IFS='^' read -r what packages body expected; do
  output=$(check_tree "$packages" "$body")
  grep -qF -- "$expected" <<<"$output" || fail "$what: expected \"$expected\", the check said: $output"
done <<'CASES'
a program whose package the test set lacks^xdotool^need_program xprop x11-utils; xprop -root^xprop (/usr/bin/xprop, package x11-utils) is started by the test files, but their command does not install it
a program run without naming its package^x11-utils^xprop -root^tests/demo/demo_test.sh starts xprop without naming its package
a program named with a package that lacks it^x11-utils xdotool^need_program xprop xdotool; xprop -root^xprop is named as package xdotool's, but /usr/bin/xprop is x11-utils's
a program run through a pipe and $(…) without its package^x11-utils^echo "$(xprop -root | head -1)"^tests/demo/demo_test.sh starts xprop without naming its package
the program named and in the test set^x11-utils^need_program xprop x11-utils; xprop -root^passed
CASES

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "all checks passed"
