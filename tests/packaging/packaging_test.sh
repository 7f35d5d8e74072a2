#!/usr/bin/env bash
# Installs the build into a scratch DESTDIR and builds the .deb, then checks and validates what they hold.
# Usage: packaging_test.sh install|desktop-entry|metainfo|deb; the settings come from the environment
# (see CMakeLists.txt beside this file).
set -euo pipefail

: "${BUILD_DIR:?}" "${WORK_DIR:?}" "${CONFIG?}" "${VERSION:?}" "${BINDIR:?}" "${DATADIR:?}"
: "${CMAKE:?}" "${CPACK:?}" "${GAME_BINARY?}"

stage=$WORK_DIR/stage
prefix=usr
app=circle-shooter
appstream_id=example.circle_shooter.CircleShooter

# Everything an install puts in the prefix, and nothing else.
expected_files=(
  "$BINDIR/$app"
  "$DATADIR/applications/$app.desktop"
  "$DATADIR/doc/$app/copyright"
  "$DATADIR/icons/hicolor/scalable/apps/$app.svg"
  "$DATADIR/metainfo/$appstream_id.metainfo.xml"
)

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
finish() {
  if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
  fi
  echo "all checks passed"
}
need_tool() {
  command -v "$1" >/dev/null || { echo "FAIL: $1 is missing (package $2; run scripts/setup-debian.sh)" >&2; exit 1; }
}
need_stage() {
  [ -f "$stage/.installed" ] || { echo "FAIL: no install tree in $stage (the install test failed)" >&2; exit 1; }
}
# Compares two sorted lists given as files; prints the difference.
same_list() {
  diff -u --label "$3" --label "$4" "$1" "$2" >&2
}
# The value of KEY in the desktop entry FILE (the file has one group).
desktop_value() {
  sed -n "s/^$2=//p" "$1" | head -n 1
}
# The groups of a Depends field, one a line, as package names without versions: "a | b" gives "a b".
depends_groups() {
  tr ',' '\n' | sed -E -e 's/\([^)]*\)//g' -e 's/\[[^]]*\]//g' -e 's/[|[:space:]]+/ /g' -e 's/^ //; s/ $//' -e '/^$/d'
}

check_install() {
  if [ -z "$GAME_BINARY" ]; then
    echo "FAIL: the build defines no circle-shooter target (window/ is not part of it)" >&2
    exit 1
  fi
  if [ ! -x "$GAME_BINARY" ]; then
    echo "FAIL: $GAME_BINARY is not built; build all targets before running the tests" >&2
    exit 1
  fi

  rm -rf "$stage"
  mkdir -p "$stage"
  DESTDIR=$stage "$CMAKE" --install "$BUILD_DIR" --prefix "/$prefix" ${CONFIG:+--config "$CONFIG"}

  printf '%s\n' "${expected_files[@]}" | sort >"$WORK_DIR/expected-files"
  (cd "$stage/$prefix" && find . \( -type f -o -type l \) -printf '%P\n' | sort) >"$WORK_DIR/installed-files"
  [ -z "$(find "$stage" -mindepth 1 -maxdepth 1 ! -name "$prefix")" ] || fail "files installed outside /$prefix"
  same_list "$WORK_DIR/expected-files" "$WORK_DIR/installed-files" expected installed ||
    fail "the install tree differs from the expected files"

  local binary=$stage/$prefix/$BINDIR/$app
  if [ -f "$binary" ]; then
    [ -x "$binary" ] || fail "$BINDIR/$app is not executable"
    file -b "$binary" | grep -q '^ELF .* executable' || fail "$BINDIR/$app is not an ELF executable: $(file -b "$binary")"
    ! ldd "$binary" | grep 'not found' || fail "the installed binary needs libraries that are not installed"
  fi

  local icon=$stage/$prefix/$DATADIR/icons/hicolor/scalable/apps/$app.svg
  if [ -f "$icon" ]; then
    [ "$(xmllint --xpath 'local-name(/*)' "$icon" 2>&1)" = svg ] || fail "the icon is not a well-formed SVG document"
  fi

  if [ "$failures" -eq 0 ]; then
    touch "$stage/.installed"
  fi
  finish
}

check_desktop_entry() {
  need_stage
  local entry=$stage/$prefix/$DATADIR/applications/$app.desktop
  desktop-file-validate "$entry" || fail "desktop-file-validate rejects $app.desktop"

  [ "$(desktop_value "$entry" Type)" = Application ] || fail "Type is not Application"
  [ "$(desktop_value "$entry" Terminal)" = false ] || fail "Terminal is not false"
  local key
  for key in Name Comment Keywords; do
    [ -n "$(desktop_value "$entry" "$key")" ] || fail "no $key"
  done
  case ";$(desktop_value "$entry" Categories)" in
    *";Game;"*) ;;
    *) fail "Categories lack Game" ;;
  esac
  case ";$(desktop_value "$entry" Categories)" in
    *";ArcadeGame;"*) ;;
    *) fail "Categories lack ArcadeGame" ;;
  esac

  # Exec must start the installed program through PATH, and Icon must name the installed icon.
  local exec
  exec=$(desktop_value "$entry" Exec)
  exec=${exec%% *}
  [ -x "$stage/$prefix/$BINDIR/$exec" ] || fail "Exec names '$exec', which is not installed in $BINDIR"
  local icon
  icon=$(desktop_value "$entry" Icon)
  compgen -G "$stage/$prefix/$DATADIR/icons/hicolor/*/apps/$icon.*" >/dev/null ||
    fail "Icon names '$icon', which is not installed in the hicolor theme"
  finish
}

check_metainfo() {
  need_stage
  local metainfo=$stage/$prefix/$DATADIR/metainfo/$appstream_id.metainfo.xml
  appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects the metainfo file"
  # The tree check also finds the desktop entry the launchable names, and the file name to match the id.
  appstreamcli validate-tree --no-net "$stage/$prefix" || fail "appstreamcli rejects the install tree"

  local binary release
  binary=$(xmllint --xpath 'string(/component/provides/binary)' "$metainfo")
  [ -n "$binary" ] && [ -x "$stage/$prefix/$BINDIR/$binary" ] ||
    fail "provides names binary '$binary', which is not installed in $BINDIR"
  release=$(xmllint --xpath 'string(/component/releases/release[1]/@version)' "$metainfo")
  [ "$release" = "$VERSION" ] || fail "the newest release is '$release', the project's version is $VERSION"
  finish
}

check_deb() {
  need_stage
  local out=$WORK_DIR/deb
  rm -rf "$out"
  "$CPACK" --config "$BUILD_DIR/CPackConfig.cmake" -B "$out" ${CONFIG:+-C "$CONFIG"}

  local deb
  deb=$out/${app}_${VERSION}_$(dpkg --print-architecture).deb
  [ -f "$deb" ] || { echo "FAIL: cpack made no $(basename "$deb"): $(ls "$out")" >&2; exit 1; }

  [ "$(dpkg-deb -f "$deb" Package)" = "$app" ] || fail "Package is not $app"
  [ "$(dpkg-deb -f "$deb" Version)" = "$VERSION" ] || fail "Version is not $VERSION"
  [ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "Section is not games"
  local field
  for field in Maintainer Homepage; do
    [ -n "$(dpkg-deb -f "$deb" "$field")" ] || fail "no $field"
  done
  dpkg-deb -f "$deb" Description | awk 'NR == 1 && NF == 0 { empty = 1 } length > 79 { long = 1 }
    END { exit empty || long || NR < 2 }' ||
    fail "the Description needs a summary and a long description in lines under 80 columns"

  # Qt found by dpkg-shlibdeps, and what the program loads at run time.
  dpkg-deb -f "$deb" Depends | depends_groups >"$WORK_DIR/depends"
  local package group installed
  for package in libqt6widgets6 libstdc++6 fonts-comic-neue fonts-dejavu-core qt6-qpa-plugins; do
    grep -qx "$package" "$WORK_DIR/depends" || fail "Depends lacks $package: $(dpkg-deb -f "$deb" Depends)"
  done
  dpkg-deb -f "$deb" Recommends | depends_groups | grep -qx qt6-wayland ||
    fail "Recommends lacks qt6-wayland: $(dpkg-deb -f "$deb" Recommends)"
  # This machine runs the game, so each dependency must be met by a package installed here.
  while read -r group; do
    installed=no
    for package in $group; do
      if dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        installed=yes
      fi
    done
    [ "$installed" = yes ] || fail "Depends names '$group', which no installed package meets"
  done <"$WORK_DIR/depends"

  # The package holds what an install puts in /usr, with the binary executable and owned by root.
  dpkg-deb -c "$deb" >"$WORK_DIR/deb-contents"
  grep -v '^d' "$WORK_DIR/deb-contents" | sed -E -e 's/^([^ ]+ +){5}//' -e 's/ -> .*//' -e "s|^\./$prefix/||" | sort >"$WORK_DIR/deb-files"
  same_list "$WORK_DIR/installed-files" "$WORK_DIR/deb-files" installed packaged ||
    fail "the package holds other files than the install tree"
  grep -Eq "^-rwxr-xr-x root/root .* \./$prefix/$BINDIR/$app\$" "$WORK_DIR/deb-contents" ||
    fail "the packaged binary is not -rwxr-xr-x root/root: $(grep "/$app\$" "$WORK_DIR/deb-contents" || true)"
  finish
}

case "${1:-}" in
  install) need_tool file file; need_tool xmllint libxml2-utils; check_install ;;
  desktop-entry) need_tool desktop-file-validate desktop-file-utils; check_desktop_entry ;;
  metainfo) need_tool appstreamcli appstream; need_tool xmllint libxml2-utils; check_metainfo ;;
  deb) need_tool dpkg-shlibdeps dpkg-dev; need_tool file file; check_deb ;;
  *) echo "usage: $0 install|desktop-entry|metainfo|deb" >&2; exit 2 ;;
esac
