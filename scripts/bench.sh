#!/usr/bin/env bash
# Builds the benchmarks in build-bench/ (Release) and runs them, the cadence offscreen and under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-bench --target tick_bench frame_bench cadence
# Five runs of each benchmark, reported as mean, median and spread.
runs=(--benchmark_repetitions=5 --benchmark_report_aggregates_only=true)
build-bench/bench/tick_bench "${runs[@]}"
build-bench/bench/frame_bench "${runs[@]}"
QT_QPA_PLATFORM=offscreen build-bench/bench/cadence
# Under a private X server; xvfb-run takes a free display number.
env -u QT_QPA_PLATFORM -u QT_SCALE_FACTOR -u WAYLAND_DISPLAY \
  xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" build-bench/bench/cadence
