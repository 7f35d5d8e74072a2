#!/usr/bin/env bash
# Fuzzes the rules' input and tick, and the reader and replay of recorded games, for a
# bounded time from their seed corpora, with the fuzz targets of the sanitizer build (build it
# first: cmake --workflow --preset asan). The two targets run side by side.
# Usage: scripts/fuzz.sh [seconds, default 60] [workers, default 1]; several workers fuzz each
# target side by side in processes of their own, sharing the corpus.
# A crash or a broken invariant fails the run and leaves the input in build-asan/fuzz-crashes/
# (recorded games: build-asan/replay-fuzz-crashes/).
set -euo pipefail
usage() { echo "usage: $0 [seconds] [workers]" >&2; exit 2; }
seconds=${1:-60}
workers=${2:-1}
[ $# -le 2 ] && [[ "$seconds" =~ ^[0-9]+$ ]] && [[ "$workers" =~ ^[1-9][0-9]*$ ]] || usage
cd "$(dirname "$0")/.."
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
# libFuzzer's fork mode runs the workers and stops them all at the first finding.
parallel=()
[ "$workers" -gt 1 ] && parallel=(-fork="$workers")

# fuzz TARGET SEEDS WORK CRASHES LOG: one target; new inputs go into the work folder only, so
# the committed seeds stay as they are.
fuzz() {
  local target=$1 seeds=$2 work=$3 crashes=$4 log=$5
  mkdir -p "$work" "$crashes"
  if ! "build-asan/fuzz/$target" "${parallel[@]}" -max_total_time="$seconds" -timeout=10 \
      -print_final_stats=1 -artifact_prefix="$crashes/" "$work" "$seeds" >"$log" 2>&1; then
    # The finding and its stack, or the log's end for a finding of another kind.
    grep -m 1 -A 40 -E 'broken invariant|ERROR:|ALARM|out-of-memory' "$log" >&2 || tail -n 40 "$log" >&2
    echo "FUZZ FAILURE ($target): the input that broke it is in $crashes/:" >&2
    ls -l "$crashes" >&2
    echo "Replay it with: build-asan/fuzz/$target $crashes/<file>" >&2
    return 1
  fi
  # The final figures, in one piece beside the other target's; a run of several workers ends
  # with its last progress line instead.
  local figures
  figures=$(grep -E '^(Done|stat::)' "$log" || grep -E '^#[0-9]+: cov' "$log" | tail -n 1)
  printf '%s:\n%s\n' "$target" "$figures"
}

echo "Fuzzing for $seconds s with $workers worker(s) per target; the fuzzers' logs are build-asan/*fuzz.log"
fuzz event_fuzzer fuzz/corpus build-asan/fuzz-corpus build-asan/fuzz-crashes build-asan/fuzz.log &
events=$!
fuzz replay_fuzzer fuzz/replay_corpus build-asan/replay-fuzz-corpus build-asan/replay-fuzz-crashes \
  build-asan/replay-fuzz.log &
replays=$!
status=0
wait "$events" || status=1
wait "$replays" || status=1
exit "$status"
