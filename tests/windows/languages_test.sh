#!/usr/bin/env bash
# The game of the zip under Wine on desktops of other languages, one written in Latin letters and
# one in Japanese: the caption, the help box, the report and its buttons in the desktop's
# language, with Qt's catalogues and the fonts' parts the zip carries.
# Usage: languages_test.sh ZIP WINE_LOADER
set -euo pipefail

zip=${1:?zip} wine=${2:?wine loader}
[ -f "$zip" ] || { echo "FAIL: no zip $zip: run cpack in the build first"; exit 1; }
scratch=$(mktemp -d)
game_pid=
trap '[ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null; rm -rf "$scratch"' EXIT

fail() { echo "FAIL: $*"; exit 1; }

# The id of the shown window with this caption, once there is one (patience in tenths of a second).
# The captions are compared as xdotool reads them: its search by name finds no Japanese one.
wait_for_window() {
  local id
  for ((i = 0; i < ${2:-300}; i++)); do
    for id in $(xdotool search --onlyvisible --name . 2>/dev/null || true); do
      [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$1" ] && { echo "$id"; return 0; }
    done
    sleep 0.1
  done
  return 1
}

# The box of this window as Ctrl+C copies it, its lines ended with LF.
copied() {
  xdotool windowfocus --sync "$1" key ctrl+c
  sleep 0.5
  xclip -selection clipboard -o | tr -d '\r'
}

(cd "$scratch" && unzip -q "$zip")
game=$(echo "$scratch"/*/bin/circle-shooter.exe)

# The desktop's locale, the caption, the help box's caption and a line of it, and the report's
# first line and buttons as copied.
desktops=(
  "de_DE.UTF-8|Circle Shooter|Hilfe|Runde Monster kommen in Wellen|Du wurdest gefressen!|Ja   Nein"
  "ja_JP.UTF-8|サークルシューター|ヘルプ|丸いモンスターがフィールドの端から|食べられてしまいました！|はい(Y)   いいえ(N)"
)
for desktop in "${desktops[@]}"; do
  IFS='|' read -r locale caption help_caption help_line report_line buttons <<<"$desktop"
  # On the zip's own DLLs alone, in waves that catch a player standing still 2.8 s in.
  env -u WINEPATH LC_ALL="$locale" CIRCLE_SHOOTER_SEED=18350 "$wine" "$game" &
  game_pid=$!
  window=$(wait_for_window "$caption") || fail "$locale: no window with the caption \"$caption\""
  xdotool windowfocus --sync "$window" key F1
  help=$(wait_for_window "$help_caption") || fail "$locale: F1 showed no box \"$help_caption\""
  text=$(copied "$help")
  [[ $text == *"$help_line"* && $text == *OK* ]] || fail "$locale: the help box reads: $text"
  xdotool windowfocus --sync "$help" key Return
  xdotool windowfocus --sync "$window" key p
  report=$(wait_for_window Error 1200) || fail "$locale: no monster caught the player"
  text=$(copied "$report")
  [[ $text == *"$report_line"* && $text == *"$buttons"* ]] || fail "$locale: the report reads: $text"
  xdotool windowfocus --sync "$report" key n
  wait "$game_pid" || fail "$locale: N ended the game with status $?"
  game_pid=
  echo "$locale: caption, help box, report and buttons in the desktop's language"
done
