#!/usr/bin/env bash
# Builds the benchmarks in build-bench/ (Release) and runs them: the tick, the frame and recorded
# games (--verify of 30 000 ticks, a tick recorded and not), then, side by side in one run, the
# game's real window (cadence) in play and in each still state, the naive reference in play and
# the floor programs, each in a display server of its own, a few rounds on X11 (Xvfb) and on
# Wayland (headless sway through scripts/sway-run); last the tables of the figures that count,
# medians of those rounds.
#   BENCH_ROUNDS   rounds on each display system (3)
#   BENCH_CPUS     the cores every program and its server are pinned to, for taskset (0-2)
#   BENCH_WAYLAND  0 leaves Wayland out
set -euo pipefail
[ $# -eq 0 ] || { echo "usage: $0 (no arguments)" >&2; exit 2; }
cd "$(dirname "$0")/.."
scripts/setup-debian.sh test
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DCIRCLE_SHOOTER_REQUIRE_TESTS=ON >/dev/null
cmake --build build-bench --target tick_bench frame_bench replay_bench cadence naive_reference floor malloc_counter
rounds=${BENCH_ROUNDS:-3}
pin=(taskset -c "${BENCH_CPUS:-0-2}")
counter=$PWD/build-bench/tests/libmalloc_counter.so
states=(play paused help report minimised)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# Five runs of each benchmark, reported as mean, median and spread.
runs=(--benchmark_repetitions=5 --benchmark_report_aggregates_only=true)
"${pin[@]}" build-bench/bench/tick_bench "${runs[@]}"
"${pin[@]}" build-bench/bench/frame_bench "${runs[@]}"
"${pin[@]}" build-bench/bench/replay_bench "${runs[@]}"

# A program in a private X server of its own (xvfb-run takes a free display number), every
# allocation of the process counted by the interposed malloc.
on_x11() {
  env -u QT_QPA_PLATFORM -u QT_SCALE_FACTOR -u WAYLAND_DISPLAY LD_PRELOAD="$counter" \
    "${pin[@]}" xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" "$@"
}
# The same in a private headless Wayland compositor.
on_wayland() {
  env -u QT_QPA_PLATFORM -u QT_SCALE_FACTOR -u DISPLAY LD_PRELOAD="$counter" \
    "${pin[@]}" scripts/sway-run env QT_QPA_PLATFORM=wayland "$@"
}
# A program that needs no display.
plain() { env LD_PRELOAD="$counter" "${pin[@]}" "$@"; }

# One round on a display system: everything at the same time, so that all see the same machine.
round() {
  local system=$1 dir=$out/$1.$2 state
  mkdir -p "$dir"
  for state in "${states[@]}"; do
    "on_$system" build-bench/bench/cadence "$state" >"$dir/game.$state" 2>/dev/null &
  done
  "on_$system" build-bench/bench/naive_reference >"$dir/naive" 2>/dev/null &
  plain build-bench/bench/floor wake >"$dir/floor.wake" 2>/dev/null &
  if [ "$system" = x11 ]; then
    on_x11 build-bench/bench/floor put >"$dir/floor.put" 2>/dev/null &
  fi
  wait
  cat "$dir"/* | grep -v '^='
}

systems=(x11)
if [ "${BENCH_WAYLAND:-1}" != 0 ] && [ -x scripts/sway-run ]; then systems+=(wayland); fi
for system in "${systems[@]}"; do
  for r in $(seq "$rounds"); do
    echo "== round $r of $rounds on $system"
    round "$system" "$r"
  done
done
echo "== offscreen, no window system"
QT_QPA_PLATFORM=offscreen plain build-bench/bench/cadence 2>/dev/null | grep -v '^='

# A figure of a program's output, its "= name value" line.
value() { awk -v k="$2" '$1 == "=" && $2 == k {print $3}' "$1"; }
# The CPU per second of one program over another's.
cpu_ratio() {
  awk -v a="$(value "$1" cpu_ms_per_second)" -v b="$(value "$2" cpu_ms_per_second)" \
    'BEGIN {if (a == "" || b == "" || b == 0) print "n/a"; else printf "%.3f\n", a / b}'
}
median() { sort -g | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
row() {
  local all
  all=$(cat)
  printf '| %s | %s | %s | %s |\n' "$1" "$2" "$(median <<<"$all")" "$(tr '\n' ' ' <<<"$all" | sed 's/ $//')"
}
# Every round's figure of one program on the display system, or one ratio of two programs.
each() { for r in $(seq "$rounds"); do value "$out/$1.$r/$2" "$3"; done; }
each_ratio() { for r in $(seq "$rounds"); do cpu_ratio "$out/$1.$r/$2" "$out/$1.$r/$3"; done; }

for system in "${systems[@]}"; do
  if [ "$system" = x11 ]; then play_target="≤ 0.16"; floor_target="≤ 2.5"; malloc_target="≤ 25"; else play_target="≤ 0.20"; floor_target="-"; malloc_target="-"; fi
  echo
  echo "On $system, side by side, median of $rounds rounds (each round's figure after it):"
  echo "| figure | target | median | rounds |"
  echo "|---|---|---|---|"
  each_ratio "$system" game.play naive | row "play: game CPU ÷ the naive reference's" "$play_target"
  for state in paused help report minimised; do
    each_ratio "$system" "game.$state" naive | row "$state: game CPU ÷ the naive reference's in play" "≤ 0.03"
  done
  each_ratio "$system" game.play floor.wake | row "play: game CPU ÷ the wake-only floor's" "$floor_target"
  if [ "$system" = x11 ]; then
    each_ratio "$system" game.play floor.put | row "play: game CPU ÷ the wake-and-put floor's" "-"
  fi
  each "$system" game.play mallocs_per_second | row "malloc calls per second, whole process, play" "$malloc_target"
  each "$system" game.play ticks_ratio | row "ticks in 10 s ÷ 500" "≥ 0.995"
  each "$system" game.play tick_p99_behind_bare | row "p99 tick gap ÷ 20 ms minus the bare loop's p99" "≤ +0.02"
  for pixels in changed drawn filled copied sent; do
    each "$system" game.play "pixels_${pixels}_per_frame" | row "play: pixels $pixels per frame" "-"
  done
  for state in "${states[@]}"; do
    each "$system" "game.$state" cpu_ms_per_second | row "$state: game CPU, ms per second" "-"
  done
  each "$system" naive cpu_ms_per_second | row "naive reference in play: CPU, ms per second" "-"
  each "$system" floor.wake cpu_ms_per_second | row "wake-only floor: CPU, ms per second" "-"
  if [ "$system" = x11 ]; then
    each "$system" floor.put cpu_ms_per_second | row "wake-and-put floor: CPU, ms per second" "-"
  fi
  each "$system" game.play wake_ups_per_second | row "play: wake-ups per second, every thread" "-"
  each "$system" naive wake_ups_per_second | row "naive reference: wake-ups per second" "-"
  each "$system" floor.wake wake_ups_per_second | row "wake-only floor: wake-ups per second" "-"
  for state in paused help report minimised; do
    each "$system" "game.$state" frame_events_per_second | row "$state: drawing timer events per second" "0"
    each "$system" "game.$state" mallocs_per_second | row "$state: malloc calls per second" "-"
  done
done
