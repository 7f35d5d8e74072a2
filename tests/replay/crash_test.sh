#!/usr/bin/env bash
# Kills a recording game with SIGKILL at random moments and verifies each file: every one must
# verify up to its last complete block (status 0) and say where it stops.
# Usage: crash_test.sh GAME_BINARY [ROUNDS]
set -euo pipefail

game=${1:?game binary} rounds=${2:-12}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

failures=0
for ((round = 1; round <= rounds; round++)); do
  file=$scratch/killed-$round.csr
  QT_QPA_PLATFORM=offscreen "$game" --record "$file" 2>/dev/null &
  pid=$!
  # The file is made, with its header, as the game starts; from then on any moment counts.
  for ((wait = 0; wait < 100; wait++)); do
    [ -s "$file" ] && break
    sleep 0.05
  done
  moment=$((RANDOM % 3)).$(printf '%03d' $((RANDOM % 1000)))
  sleep "$moment"
  kill -KILL "$pid"
  wait "$pid" 2>/dev/null || true
  set +e
  out=$("$game" --verify "$file" 2>&1)
  status=$?
  set -e
  if [ "$status" -ne 0 ] || [[ ! $out =~ ": ends early: the file stops ".*", at tick "[0-9]+"; up to there "[0-9]+" tick" ]]; then
    failures=$((failures + 1))
    echo "FAIL: round $round, killed after $moment s: status $status"
    echo "$out"
    cp "$file" "${TMPDIR:-/tmp}/circle-shooter-killed-$round.csr" && echo "kept as ${TMPDIR:-/tmp}/circle-shooter-killed-$round.csr"
  else
    echo "round $round, killed after $moment s: ${out##*ends early: }"
  fi
done
[ "$failures" -eq 0 ] || { echo "$failures of $rounds killed recordings did not verify"; exit 1; }
echo "all $rounds killed recordings verified up to their last block"
