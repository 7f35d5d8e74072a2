#!/usr/bin/env bash
# Builds the rules and --verify from a scratch copy of the sources in which one rule is changed
# (a reload takes 1480 ms instead of 1500), and checks that verifying a kept recording fails at
# the expected tick, naming what differs.
# Usage: planted_rule_test.sh SOURCE_DIR RECORDING EXPECTED_TICK COMPILER
set -euo pipefail
source=${1:?source dir} recording=${2:?recording} tick=${3:?expected tick} compiler=${4:?C++ compiler}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

mkdir -p "$scratch/platform"
cp -r "$source/game" "$source/replay" "$scratch/"
cp "$source/platform/vocabulary.h" "$scratch/platform/"
sed -i 's/ReloadTime = 1500;/ReloadTime = 1480;/' "$scratch/game/game.h"
grep -q 'ReloadTime = 1480;' "$scratch/game/game.h" || { echo "FAIL: the rule to change was not found"; exit 1; }
cat >"$scratch/verify_main.cpp" <<'CPP'
// --verify alone, on the scratch copy of the rules.
#include <cstdio>
#include "replay/verify.h"
int main(int, char** argv) {
    const auto problem = VerifyRecording(argv[1], stdout);
    if (problem) std::fprintf(stderr, "%s: %s\n", argv[1], problem->c_str());
    return problem ? 1 : 0;
}
CPP
"$compiler" -std=c++20 -O1 -ffp-contract=off -I"$scratch" "$scratch"/game/*.cpp "$scratch"/replay/*.cpp "$scratch"/replay/posix/*.cpp \
  "$scratch/verify_main.cpp" -o "$scratch/verify"

set +e
said=$("$scratch/verify" "$recording" 2>&1 >/dev/null)
status=$?
set -e
echo "$said"
[ "$status" -eq 1 ] || { echo "FAIL: status $status, expected 1"; exit 1; }
# The magazine full a tick early: the player differs first, and what follows from it.
pattern=": the state differs \\(the player(, [a-z ]+)*\\), at tick $tick\$"
[[ $said =~ $pattern ]] || { echo "FAIL: expected the player to differ at tick $tick"; exit 1; }
echo "the changed rule was caught at tick $tick"
