#!/usr/bin/env bash
# Takes a picture of the running game in a private X server for the README: docs/screenshot.png.
# Usage: scripts/screenshot.sh [game binary]; without one it builds the game in build/.
set -euo pipefail
[ $# -le 1 ] || { echo "usage: $0 [game binary]" >&2; exit 2; }
cd "$(dirname "$0")/.."

game=${1:-}
if [ -z "$game" ]; then
  scripts/build.sh --target circle-shooter >/dev/null
  game=build/window/circle-shooter
fi
output=docs/screenshot.png
mkdir -p "$(dirname "$output")"

scratch=$(mktemp -d)
xvfb_pid=
game_pid=
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT

# Xvfb takes the first free display number and writes it to descriptor 3. -noreset: a game
# started again after one ended would otherwise meet the server resetting, which refuses it.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$scratch/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$scratch/display")
unset QT_QPA_PLATFORM QT_SCALE_FACTOR WAYLAND_DISPLAY

# The windows of the game now shown: 1 while it plays, 2 once the report is open.
shown_windows() { xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | wc -l || true; }

# The waves are fixed ones whose monsters are well inside the field 7 seconds into the game and
# catch a player standing at the start only at 9.9 s, so the report never covers the picture. The
# game is stopped while the picture is taken.
CIRCLE_SHOOTER_SEED=46853 "$game" 2>/dev/null &
game_pid=$!
window=$(timeout 10 xdotool search --sync --onlyvisible --pid "$game_pid" | sed -n 1p)
xdotool windowfocus --sync "$window"
# A few shots around the field while the first waves walk in, for 7 seconds.
xdotool mousemove --window "$window" 420 120 click 1 sleep 1.75 \
        mousemove --window "$window" 150 330 click 1 sleep 1.75 \
        mousemove --window "$window" 520 300 click 1 sleep 1.75 \
        mousemove --window "$window" 250 90 click 1 sleep 1.75 \
        mousemove --window "$window" 470 200
kill -STOP "$game_pid"
shown_at_picture=$(shown_windows)
eval "$(xdotool getwindowgeometry --shell "$window")"
scrot --overwrite --autoselect "$X,$Y,$WIDTH,$HEIGHT" "$scratch/picture.png"
kill -CONT "$game_pid"
if [ "$shown_at_picture" -ne 1 ]; then
  echo "the report covered the field; no picture taken" >&2
  exit 1
fi
mv "$scratch/picture.png" "$output"
echo "$output"
