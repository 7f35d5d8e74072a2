#!/usr/bin/env bash
# Fuzzes the game's event handlers and tick for a bounded time from the seed corpus, with the fuzz
# target of the sanitizer build (build it first: cmake --workflow --preset asan).
# Usage: scripts/fuzz.sh [seconds, default 60] [workers, default 1]; several workers fuzz side by
# side in processes of their own, sharing the corpus.
# A crash or a broken invariant fails the run and leaves the input in build-asan/fuzz-crashes/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
workers=${2:-1}
work=build-asan/fuzz-corpus crashes=build-asan/fuzz-crashes log=build-asan/fuzz.log
mkdir -p "$work" "$crashes"
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
echo "Fuzzing for $seconds s with $workers worker(s); the fuzzer's log is $log"
# libFuzzer's fork mode runs the workers and stops them all at the first finding.
parallel=()
[ "$workers" -gt 1 ] && parallel=(-fork="$workers")
# New inputs go into the first corpus folder only, so the committed seeds stay as they are.
if ! build-asan/fuzz/event_fuzzer "${parallel[@]}" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$crashes/" "$work" fuzz/corpus >"$log" 2>&1; then
  # The finding and its stack, or the log's end for a finding of another kind.
  grep -m 1 -A 40 -E 'broken invariant|ERROR:|ALARM|out-of-memory' "$log" >&2 || tail -n 40 "$log" >&2
  echo "FUZZ FAILURE: the input that broke it is in $crashes/:" >&2
  ls -l "$crashes" >&2
  echo "Replay it with: build-asan/fuzz/event_fuzzer $crashes/<file>" >&2
  exit 1
fi
# The final figures; a run of several workers ends with its last progress line instead.
grep -E '^(Done|stat::)' "$log" || grep -E '^#[0-9]+: cov' "$log" | tail -n 1
