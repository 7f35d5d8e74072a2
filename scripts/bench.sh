#!/usr/bin/env bash
# Builds the benchmarks in build-bench/ (Release) and runs them: the tick, the frame and recorded
# games (--verify of 30 000 ticks, a tick recorded and not), then the
# real window (cadence) and the naive reference side by side under Xvfb, a few rounds, and last
# the table of the figures that count, medians of those rounds.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-bench --target tick_bench frame_bench replay_bench cadence naive_reference malloc_counter
rounds=${BENCH_ROUNDS:-3}
counter=$PWD/build-bench/tests/libmalloc_counter.so
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# Five runs of each benchmark, reported as mean, median and spread.
runs=(--benchmark_repetitions=5 --benchmark_report_aggregates_only=true)
build-bench/bench/tick_bench "${runs[@]}"
build-bench/bench/frame_bench "${runs[@]}"
build-bench/bench/replay_bench "${runs[@]}"

# A program in a private X server of its own (xvfb-run takes a free display number), every
# allocation of the process counted by the interposed malloc.
on_xvfb() {
  env -u QT_QPA_PLATFORM -u QT_SCALE_FACTOR -u WAYLAND_DISPLAY LD_PRELOAD="$counter" \
    xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" "$@"
}
# The same in a private headless Wayland compositor, where the project has the script for it.
on_wayland() {
  env -u QT_QPA_PLATFORM -u QT_SCALE_FACTOR -u DISPLAY LD_PRELOAD="$counter" \
    scripts/sway-run env QT_QPA_PLATFORM=wayland "$@"
}

# The game's process CPU per second over the naive reference's, from their outputs.
cpu_ratio() {
  local game naive
  game=$(awk '$2 == "cpu_ms_per_second" {print $3}' "$1")
  naive=$(awk '$2 == "cpu_ms_per_second" {print $3}' "$2")
  awk -v g="$game" -v n="$naive" 'BEGIN {printf "%.3f\n", g / n}'
}

# The game and the naive reference at the same time, so that both see the same machine.
for round in $(seq "$rounds"); do
  echo "== round $round of $rounds under Xvfb"
  on_xvfb build-bench/bench/cadence >"$out/game.$round" 2>/dev/null &
  on_xvfb build-bench/bench/naive_reference >"$out/naive.$round" 2>/dev/null &
  wait
  grep -hv '^=' "$out/game.$round" "$out/naive.$round"
done
echo "== offscreen, no window system"
QT_QPA_PLATFORM=offscreen LD_PRELOAD="$counter" build-bench/bench/cadence 2>/dev/null | grep -v '^='
if [ -x scripts/sway-run ]; then
  echo "== on Wayland (headless sway), the game and the naive reference at the same time"
  on_wayland build-bench/bench/cadence >"$out/game.wayland" 2>/dev/null &
  on_wayland build-bench/bench/naive_reference >"$out/naive.wayland" 2>/dev/null &
  wait
  grep -hv '^=' "$out/game.wayland" "$out/naive.wayland"
  echo "  process CPU per second ÷ the naive reference's: $(cpu_ratio "$out/game.wayland" "$out/naive.wayland")"
else
  echo "== on Wayland: not measured here (no scripts/sway-run)"
fi

# A figure of every round, "= name value" lines in the programs' output.
values() { for round in $(seq "$rounds"); do awk -v k="$2" '$1 == "=" && $2 == k {print $3}' "$out/$1.$round"; done; }
ratios() { for round in $(seq "$rounds"); do cpu_ratio "$out/game.$round" "$out/naive.$round"; done; }
median() { sort -g | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
row() {
  local all
  all=$(cat)
  printf '| %s | %s | %s | %s |\n' "$1" "$2" "$(median <<<"$all")" "$(tr '\n' ' ' <<<"$all" | sed 's/ $//')"
}
echo
echo "Under Xvfb, typical scripted play, median of $rounds rounds (each round's figure after it):"
echo "| figure | target | median | rounds |"
echo "|---|---|---|---|"
ratios | row "process CPU per second of play ÷ the naive reference's, same run" "≤ 0.40"
values game cpu_ms_per_frame | row "process CPU per frame period, ms" "≤ 0.35"
values game mallocs_main_per_second | row "malloc calls per second on the main thread" "0 outside Qt's handling of X events"
values game mallocs_per_second | row "malloc calls per second, whole process" "≤ 34"
values game tick_p99_behind_bare | row "p99 tick gap ÷ 20 ms minus the bare loop's p99" "≤ +0.02"
values game ticks_ratio | row "ticks in 10 s ÷ 500" "≥ 0.995"
