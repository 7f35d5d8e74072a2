#!/usr/bin/env bash
# How x11-v1.csr was made: the built game recorded in an Xvfb of its own, played with real X
# input through xdotool: shots, walking, a pause, a reload, the help box, a report answered Yes,
# then shots and a report answered No. Usage: record_x11_game.sh GAME_BINARY OUTPUT
# (run it under xvfb-run -a).
set -euo pipefail
source "$(dirname "$0")/../../need_program.sh"
need_program xdotool xdotool
game=${1:?game binary} output=${2:?output file}
LANG=en_US.UTF-8 "$game" --record "$output" --force &
pid=$!
window=
for _ in $(seq 100); do
  window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -1) && [ -n "$window" ] && break
  sleep 0.1
done
sleep 0.5
xdotool windowfocus --sync "$window"
xdotool mousemove --window "$window" 450 120 click 1 sleep 0.1 click 1 keydown d sleep 0.4 \
  mousemove --window "$window" 100 350 click 1 keydown w sleep 0.3 keyup d keyup w key p \
  mousemove --window "$window" 500 50 sleep 0.3 key p keydown space sleep 1.7 keyup space \
  mousemove --window "$window" 300 390 click 1 click 1 keydown a sleep 0.5 keyup a key F1
sleep 1
xdotool key Return
sleep 0.3
xdotool windowfocus --sync "$window" key p
# Each report: wait for it, then answer.
answer() {
  local report=
  for _ in $(seq 1200); do
    report=$(xdotool search --onlyvisible --name '^Error$' 2>/dev/null | head -1) && [ -n "$report" ] && break
    sleep 0.1
  done
  sleep 0.5
  xdotool windowfocus --sync "$report" key "$1"
  while xdotool search --onlyvisible --name '^Error$' >/dev/null 2>&1; do sleep 0.1; done
}
answer y
sleep 1
xdotool windowfocus --sync "$window"
xdotool mousemove --window "$window" 300 100 click 1 sleep 0.2 click 1
answer n
wait "$pid"
