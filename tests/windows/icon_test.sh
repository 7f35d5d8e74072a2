#!/usr/bin/env bash
# The game for Windows carries its icon, under the name Qt looks for to give its windows one, with
# a picture at every size Windows asks for.
#   icon_test.sh GAME.exe
set -euo pipefail
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
wrestool --extract --type=group_icon --name=IDI_ICON1 "$1" >"$scratch/icon.ico" 2>/dev/null || true
[ -s "$scratch/icon.ico" ] || { echo "the program has no icon named IDI_ICON1"; exit 1; }
pictures=$(icotool --list "$scratch/icon.ico")
for size in 16 24 32 48 64 128 256; do
  grep -q -- "--width=$size --height=$size" <<<"$pictures" || { echo "the icon has no $size px picture"; exit 1; }
done
