#!/usr/bin/env bash
# The installer under Wine: it installs silently, the installed game starts as the built one does
# (on its own DLLs alone), and the uninstaller leaves nothing behind, on the disk or in the
# registry.
# Usage: installer_test.sh INSTALLER E2E_TEST WINE_LOADER
set -euo pipefail

installer=${1:?installer} e2e_test=${2:?end-to-end test} wine=${3:?wine loader}
[ -f "$installer" ] || { echo "FAIL: no installer $installer: run cpack in the build first"; exit 1; }
drive=${WINEPREFIX:?}/drive_c
folder="$drive/Program Files/Circle Shooter"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() { echo "FAIL: $*"; exit 1; }

# The disk, less Windows' folder for temporary files, where an uninstaller runs from a copy of
# itself, and the machine's and the user's settings in the registry.
snapshot() {
  (cd "$drive" && find . -path '*/Temp' -prune -o -print | sort) >"$1.files"
  local key
  for key in 'HKLM\Software' 'HKCU\Software'; do
    "$wine" reg export "$key" "Z:${1//\//\\}.reg" /y >/dev/null 2>&1
    iconv -f UTF-16 -t UTF-8 "$1.reg" | tr -d '\r' | grep -iE 'circle' >>"$1.keys" || true
  done
}

snapshot "$scratch/before"
"$wine" "$installer" /S
[ -f "$folder/bin/circle-shooter.exe" ] || fail "the silent install put no game in $folder"
shortcut=$(find "$drive" -name 'Circle Shooter.lnk' -path '*Start Menu*' -print -quit)
[ -n "$shortcut" ] || fail "the install made no Start-menu entry"
snapshot "$scratch/installed"
grep -q 'Uninstall' "$scratch/installed.keys" || fail "the install wrote no uninstall entry"
grep -qi '"DisplayIcon"=.*circle-shooter\.exe' "$scratch/installed.keys" ||
  fail "the entry among the installed programs shows no icon of the game"

# Without the build's PATH: the installed game has all it needs beside it.
env -u WINEPATH bash "$e2e_test" --start "$folder/bin/circle-shooter.exe" "$wine" ||
  fail "the installed game did not start as it should"

"$wine" "$folder/Uninstall.exe" /S
# The uninstaller goes on in its copy after the first one has returned.
for ((i = 0; i < 300; i++)); do
  [ -e "$folder" ] || [ -e "$shortcut" ] || break
  sleep 0.1
done
snapshot "$scratch/after"
diff "$scratch/before.files" "$scratch/after.files" || fail "the uninstaller left files behind"
diff "$scratch/before.keys" "$scratch/after.keys" || fail "the uninstaller left settings behind"
echo "installed silently, started, and uninstalled without a trace"
