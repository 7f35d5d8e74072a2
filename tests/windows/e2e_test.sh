#!/usr/bin/env bash
# The game for Windows under Wine, in the X server of DISPLAY, driven with xdotool and seen
# through scrot: its window and client area, the help box, the pause, a catch with its report,
# Yes for a new game and No to end it; with --start, only the window, the help box and the
# pause, and Alt+F4 to end it.
# Usage: e2e_test.sh [--start] GAME_EXE WINE_LOADER
set -euo pipefail

whole_game=1
if [ "${1:-}" = --start ]; then whole_game=0; shift; fi
game=${1:?game} wine=${2:?wine loader}
scratch=$(mktemp -d)
game_pid=
trap '[ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null; rm -rf "$scratch"' EXIT

fail() { echo "FAIL: $*"; exit 1; }

# The id of the shown window with this caption, once there is one (patience in tenths of a second).
wait_for_window() {
  local caption=$1 patience=${2:-300} id
  for ((i = 0; i < patience; i++)); do
    id=$(xdotool search --onlyvisible --name "^$caption\$" 2>/dev/null | head -n 1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

wait_until_gone() {
  for ((i = 0; i < 100; i++)); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  return 1
}

# Gives the window the keyboard; its frame is drawn again as the active one.
focus() {
  xdotool windowfocus --sync "$1"
  sleep 0.3
}

# The window's picture, frame included, as a PPM file; X, Y, WIDTH and HEIGHT its place.
shoot() {
  eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
  scrot -o "$scratch/screen.png"
  pngtopnm "$scratch/screen.png" | pamcut -left "$X" -top "$Y" -width "$WIDTH" -height "$HEIGHT" >"$1"
}

# Whether the game shows its pause text: the text's place in the client area (230, 180 and 115 by
# 35 pixels) is dark in hundreds of pixels then, where the player and a monster passing over it
# darken at most a hundred or so. The client area lies inside the frame, whose sides and bottom
# are equally wide.
paused() {
  shoot "$scratch/paused.ppm"
  local side=$(((WIDTH - 600) / 2))
  local dark
  dark=$(pamcut -left $((side + 230)) -top $((HEIGHT - 400 - side + 180)) -width 115 -height 35 \
           "$scratch/paused.ppm" | pnmtoplainpnm | awk -f "$scratch/dark.awk")
  [ "$dark" -ge 250 ]
}
cat >"$scratch/dark.awk" <<'AWK'
{ for (i = 1; i <= NF; i++) value[n++] = $i }
END {
  for (o = 4; o + 2 < n; o += 3) if (value[o] < 128 && value[o + 1] < 128 && value[o + 2] < 128) dark++
  print dark + 0
}
AWK

# The longest run of white pixels along every 16th row (r) or column (c) of the middle three
# quarters of a picture, which cross the client area and the frame's sides. The field is white
# and fills the client area; the frame is not white where it meets the client area, so no run is
# longer than the client area, and a row or column that no drawing crosses spans it.
white_span() {
  local picture=$1 along=$2 count=$3 longest=0 span
  for ((line = count / 8; line < count * 7 / 8; line += 16)); do
    if [ "$along" = r ]; then
      span=$(pamcut -top "$line" -height 1 "$picture" | pnmtoplainpnm | awk -f "$scratch/run.awk")
    else
      span=$(pamcut -left "$line" -width 1 "$picture" | pnmtoplainpnm | awk -f "$scratch/run.awk")
    fi
    [ "$span" -gt "$longest" ] && longest=$span
  done
  echo "$longest"
}
cat >"$scratch/run.awk" <<'AWK'
{ for (i = 1; i <= NF; i++) value[n++] = $i }
END {
  for (o = 4; o + 2 < n; o += 3) {
    run = (value[o] == 255 && value[o + 1] == 255 && value[o + 2] == 255) ? run + 1 : 0
    if (run > longest) longest = run
  }
  print longest + 0
}
AWK

# The English desktop of Wine's own default locale.
LC_ALL=C "$wine" "$game" &
game_pid=$!
window=$(wait_for_window "Circle Shooter") || fail "no window with the caption \"Circle Shooter\""
focus "$window"

# F1 pauses and shows the help box; Enter closes it, and the game stays paused.
xdotool key F1
help=$(wait_for_window Help) || fail "F1 showed no help box"
xdotool windowfocus --sync "$help" key Return
wait_until_gone Help || fail "Enter left the help box open"
focus "$window"
paused || fail "the game runs on after the help box"

# The client area, measured in the paused picture.
shoot "$scratch/window.ppm"
client_width=$(white_span "$scratch/window.ppm" r "$HEIGHT")
client_height=$(white_span "$scratch/window.ppm" c "$WIDTH")
[ "$client_width x $client_height" = "600 x 400" ] ||
  fail "the client area is $client_width x $client_height, not 600 x 400"

# P resumes and pauses again.
xdotool key p
sleep 0.3
! paused || fail "P did not resume the game"
xdotool key p
sleep 0.3
paused || fail "P did not pause the game"

if [ "$whole_game" -eq 0 ]; then
  xdotool key alt+F4
  wait "$game_pid" && status=0 || status=$?
  game_pid=
  [ "$status" -eq 0 ] || fail "closing the window ended the game with status $status"
  echo "the game started, showed its help box and paused; Alt+F4 ended it with status 0"
  exit 0
fi

# Standing still, the player is caught; the report, copied with Ctrl+C, has its texts.
xdotool key p
report=$(wait_for_window Error 1200) || fail "no monster caught the player in two minutes"
xdotool windowfocus --sync "$report" key ctrl+c
sleep 0.5
copied=$(xclip -selection clipboard -o | tr -d '\r')
pattern=$'You have been eaten!\nBut you shot 0 monsters!\n0% of your shots hit the target\nStart again\\?'
[[ $copied =~ $pattern ]] || fail "the report reads: $copied"

# Yes starts a new game, which runs.
xdotool windowfocus --sync "$report" key y
wait_until_gone Error || fail "Yes left the report open"
focus "$window"
! paused || fail "the new game does not run"

# No, at the next catch, ends the program with status 0.
report=$(wait_for_window Error 1200) || fail "no monster caught the player in the second game"
xdotool windowfocus --sync "$report" key n
wait "$game_pid" && status=0 || status=$?
game_pid=
[ "$status" -eq 0 ] || fail "No ended the game with status $status"
echo "the game under Wine: window, help box, pause, report, Yes and No all as they should be"
