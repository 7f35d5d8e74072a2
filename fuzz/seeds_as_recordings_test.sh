#!/usr/bin/env bash
# Turns every seed of the event fuzzer into a recorded game and verifies it: each must verify to
# its recorded end. Usage: seeds_as_recordings_test.sh FUZZ_TO_REPLAY GAME_BINARY CORPUS
set -euo pipefail
tool=${1:?fuzz_to_replay} game=${2:?game binary} corpus=${3:?seed folder}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
for seed in "$corpus"/*; do
  recording=$scratch/$(basename "$seed").csr
  "$tool" "$seed" "$recording"
  if out=$("$game" --verify "$recording" 2>&1) && [[ ! $out =~ "ends early" ]]; then
    echo "${out##*$'\n'}"
  else
    failures=$((failures + 1))
    echo "FAIL: $(basename "$seed"):"
    echo "$out"
  fi
done
[ "$failures" -eq 0 ] || { echo "$failures seeds did not verify as recordings"; exit 1; }
