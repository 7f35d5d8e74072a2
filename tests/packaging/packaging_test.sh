#!/usr/bin/env bash
# Installs the build into a scratch DESTDIR and builds the .deb, then checks and validates what they hold.
# Usage: packaging_test.sh plain-install|install|desktop-entry|metainfo|manual-page|deb|lintian|hardening|version|uninstall;
# the settings come from the environment (see CMakeLists.txt beside this file).
set -euo pipefail
# Output is matched once captured: under pipefail, a grep -q that leaves a pipe at its first match
# would fail the pipeline through the writer's SIGPIPE.

: "${SOURCE_DIR:?}" "${BUILD_DIR:?}" "${WORK_DIR:?}" "${CONFIG?}" "${VERSION:?}" "${GAMESDIR:?}" "${DATADIR:?}"
: "${MANDIR:?}" "${HARDENED:?}" "${CMAKE:?}" "${CPACK:?}" "${GAME_BINARY?}"

source "$SOURCE_DIR/tests/need_program.sh"
stage=$WORK_DIR/stage
plain=$WORK_DIR/plain-prefix
debs=$WORK_DIR/deb
prefix=usr
app=circle-shooter
appstream_id=example.circle_shooter.CircleShooter
# The sizes of the hicolor theme at which the icon is installed as a picture beside its SVG.
icon_sizes=(16 22 24 32 48 64 128 256)

# Everything an install puts in the prefix, and nothing else.
expected_files=(
  "$GAMESDIR/$app"
  "$DATADIR/applications/$app.desktop"
  "$DATADIR/doc/$app/changelog.gz"
  "$DATADIR/doc/$app/copyright"
  "$DATADIR/icons/hicolor/scalable/apps/$app.svg"
  "$DATADIR/metainfo/$appstream_id.metainfo.xml"
  "$MANDIR/man6/$app.6.gz"
)
for size in "${icon_sizes[@]}"; do
  expected_files+=("$DATADIR/icons/hicolor/${size}x$size/apps/$app.png")
done

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
finish() {
  if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
  fi
  echo "all checks passed"
}
need_stage() {
  [ -f "$stage/.installed" ] || { echo "FAIL: no install tree in $stage (the install test failed)" >&2; exit 1; }
}
need_deb() {
  [ -f "$debs/.built" ] || { echo "FAIL: no package in $debs (the deb test failed)" >&2; exit 1; }
  deb=$(echo "$debs"/*.deb)
}
# Compares two sorted lists given as files; prints the difference.
same_list() {
  diff -u --label "$3" --label "$4" "$1" "$2" >&2
}
# The value of KEY, such as Name or Name[ru], in the desktop entry FILE (the file has one group).
desktop_value() {
  awk -v key="$2=" 'index($0, key) == 1 { print substr($0, length(key) + 1); exit }' "$1"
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

  local binary=$stage/$prefix/$GAMESDIR/$app
  if [ -f "$binary" ]; then
    [ -x "$binary" ] || fail "$GAMESDIR/$app is not executable"
    grep -q '^ELF .* executable' <<<"$(file -b "$binary")" || fail "$GAMESDIR/$app is not an ELF executable: $(file -b "$binary")"
    ! ldd "$binary" | grep 'not found' || fail "the installed binary needs libraries that are not installed"
  fi

  local icon=$stage/$prefix/$DATADIR/icons/hicolor/scalable/apps/$app.svg
  if [ -f "$icon" ]; then
    [ "$(xmllint --xpath 'local-name(/*)' "$icon" 2>&1)" = svg ] || fail "the icon is not a well-formed SVG document"
  fi
  # Each picture is a PNG of the size its folder names, square, with an alpha channel for the
  # rounded corners.
  local size picture kind
  for size in "${icon_sizes[@]}"; do
    picture=$stage/$prefix/$DATADIR/icons/hicolor/${size}x$size/apps/$app.png
    [ -f "$picture" ] || continue
    kind=$(file -b "$picture")
    [[ "$kind" == "PNG image data, $size x $size, "*RGBA* ]] ||
      fail "the ${size}x$size icon is not a $size × $size PNG with alpha: $kind"
  done

  if [ "$failures" -eq 0 ]; then
    touch "$stage/.installed"
  fi
  finish
}

# A plain install into a prefix that holds another program's file and an empty folder already; the
# uninstall, run after the package and its checks, must leave both and remove the rest.
foreign_file=share/other-program/notes
foreign_folder=share/applications
# A file of the install that another package replaces later: no longer the game's own.
replaced_file=$DATADIR/doc/$app/copyright
check_plain_install() {
  rm -rf "$plain"
  mkdir -p "$plain/$(dirname "$foreign_file")" "$plain/$foreign_folder"
  echo "another program's" >"$plain/$foreign_file"
  "$CMAKE" --install "$BUILD_DIR" --prefix "$plain" ${CONFIG:+--config "$CONFIG"} >/dev/null
  local file
  for file in "${expected_files[@]}"; do
    [ -f "$plain/$file" ] || fail "the plain install did not write $file"
  done
  echo "another package's" >"$plain/$replaced_file"
  finish
}

check_uninstall() {
  [ -d "$plain" ] || { echo "FAIL: no plain install in $plain (the plain-install test failed)" >&2; exit 1; }
  # The installs since, staged and cpack's, wrote build/install_manifest.txt; what it names, and the
  # trees of the stage and the package, stay as they are.
  local before=$WORK_DIR/before-uninstall after=$WORK_DIR/after-uninstall
  list_kept() {
    { xargs -d '\n' -r ls -d -- <"$BUILD_DIR/install_manifest.txt" 2>/dev/null || true
      find "$stage" "$debs" 2>/dev/null || true; } | sort
  }
  list_kept >"$before"
  "$CMAKE" -D PREFIX="$plain" -P "$BUILD_DIR/uninstall.cmake" >"$WORK_DIR/uninstall.log" ||
    { cat "$WORK_DIR/uninstall.log" >&2; fail "the uninstall failed"; }
  list_kept >"$after"
  same_list "$before" "$after" before after || fail "the uninstall removed files it did not install"

  # Only the other program's file and folder are left, and the replaced file with its folders.
  printf '%s\n' "$foreign_file" "$(dirname "$foreign_file")" "$foreign_folder" share \
    "$replaced_file" "$(dirname "$replaced_file")" "$(dirname "$(dirname "$replaced_file")")" | sort -u >"$WORK_DIR/expected-left"
  (cd "$plain" && find . -mindepth 1 -printf '%P\n' | sort) >"$WORK_DIR/left"
  same_list "$WORK_DIR/expected-left" "$WORK_DIR/left" expected left ||
    fail "the uninstall left other files or folders in the prefix than the other program's and the replaced one"
  grep -qx "another package's" "$plain/$replaced_file" || fail "the uninstall changed a file another package replaced"
  # The staged installs and cpack's recorded nothing of their own.
  ! grep -lx "prefix /$prefix" "$BUILD_DIR"/install-manifests/*.txt 2>/dev/null ||
    fail "a staged or packaging install recorded a manifest for /$prefix"
  [ "$failures" -ne 0 ] || rm -rf "$plain"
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
  [ -x "$stage/$prefix/$GAMESDIR/$exec" ] || fail "Exec names '$exec', which is not installed in $GAMESDIR"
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

  local binary
  binary=$(xmllint --xpath 'string(/component/provides/binary)' "$metainfo")
  [ -n "$binary" ] && [ -x "$stage/$prefix/$GAMESDIR/$binary" ] ||
    fail "provides names binary '$binary', which is not installed in $GAMESDIR"
  check_names_and_summaries "$metainfo"
  finish
}

check_manual_page() {
  need_stage
  local page=$stage/$prefix/$MANDIR/man6/$app.6.gz
  # groff's warnings (unknown macros and escapes, lines that cannot be filled) and man's own,
  # asked for as lintian asks.
  local warnings
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null) ||
    fail "man cannot render $app.6"
  [ -z "$warnings" ] || fail "man warns about $app.6: $warnings"

  local text section option
  text=$(MANWIDTH=80 man -E ascii -l "$page" 2>/dev/null)
  for section in NAME SYNOPSIS DESCRIPTION OPTIONS CONTROLS "EXIT STATUS"; do
    grep -qx "$section" <<<"$text" || fail "the manual page has no $section section"
  done
  grep -qE "^ +$app - [a-z]" <<<"$text" || fail "the NAME section is not '$app - summary'"
  # Every option that the program's help lists, the manual describes.
  for option in $("$stage/$prefix/$GAMESDIR/$app" --help | grep -E '^  -' | grep -oE -- '-{1,2}[a-z]+'); do
    grep -qE -- "(^|[ ,])$option([ ,]|\$)" <<<"$text" || fail "the manual page lacks $option, which --help lists"
  done
  finish
}

# The desktop entry and the metainfo give the same name and summary in each language, and the
# name in each is the window's caption in it: Russian as the code writes it, English (the
# entries without a language) and any other language as its catalogue translates it.
check_names_and_summaries() {
  local metainfo=$1 entry=$stage/$prefix/$DATADIR/applications/$app.desktop
  local catalogue language key tag caption
  local -A captions=([ru]=$(xmllint --xpath 'string(//context[name="TForm1"]/message/source)' "$SOURCE_DIR/translations/${app}_en.ts"))
  for catalogue in "$SOURCE_DIR"/translations/"$app"_*.ts; do
    caption=$(xmllint --xpath 'string(//context[name="TForm1"]/message/translation)' "$catalogue")
    [ -n "$caption" ] && captions[$(xmllint --xpath 'string(/TS/@language)' "$catalogue")]=$caption
  done
  [ -n "${captions[ru]}" ] && [ -n "${captions[en]:-}" ] || fail "no Russian or no English caption in the catalogues"
  for language in "${!captions[@]}"; do
    if [ "$language" = en ]; then key= tag='not(@xml:lang)'; else key="[$language]" tag="@xml:lang=\"$language\""; fi
    [ "$(desktop_value "$entry" "Name$key")" = "${captions[$language]}" ] ||
      fail "the desktop entry's Name$key is not the caption '${captions[$language]}'"
    [ "$(xmllint --xpath "string(/component/name[$tag])" "$metainfo")" = "${captions[$language]}" ] ||
      fail "the metainfo's name ($language) is not the caption '${captions[$language]}'"
    [ "$(desktop_value "$entry" "Comment$key")" = "$(xmllint --xpath "string(/component/summary[$tag])" "$metainfo")" ] ||
      fail "the desktop entry's Comment$key and the metainfo's summary ($language) differ"
    [ -n "$(desktop_value "$entry" "Comment$key")" ] || fail "no Comment$key"
  done
}

check_deb() {
  need_stage
  rm -rf "$debs"
  "$CPACK" --config "$BUILD_DIR/CPackConfig.cmake" -B "$debs" ${CONFIG:+-C "$CONFIG"}

  local deb
  deb=$debs/${app}_${VERSION}_$(dpkg --print-architecture).deb
  [ -f "$deb" ] || { echo "FAIL: cpack made no $(basename "$deb"): $(ls "$debs")" >&2; exit 1; }

  [ "$(dpkg-deb -f "$deb" Package)" = "$app" ] || fail "Package is not $app"
  [ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "Section is not games"
  local field
  for field in Maintainer Homepage; do
    [ -n "$(dpkg-deb -f "$deb" "$field")" ] || fail "no $field"
  done
  dpkg-deb -f "$deb" Description | awk 'NR == 1 && NF == 0 { empty = 1 } length > 79 { long = 1 }
    END { exit empty || long || NR < 2 }' ||
    fail "the Description needs a summary and a long description in lines under 80 columns"

  # Qt found by dpkg-shlibdeps, what the program loads at run time, and the version of Qt whose
  # platform interface the program calls.
  dpkg-deb -f "$deb" Depends | depends_groups >"$WORK_DIR/depends"
  local package group installed
  for package in libqt6widgets6 libstdc++6 fonts-comic-neue fonts-dejavu-core fonts-wqy-microhei qt6-qpa-plugins \
    qt6-base-abi; do
    grep -qx "$package" "$WORK_DIR/depends" || fail "Depends lacks $package: $(dpkg-deb -f "$deb" Depends)"
  done
  grep -qx qt6-wayland <<<"$(dpkg-deb -f "$deb" Recommends | depends_groups)" ||
    fail "Recommends lacks qt6-wayland: $(dpkg-deb -f "$deb" Recommends)"
  # This machine runs the game, so each dependency must be met by a package installed here, or
  # by one that an installed package provides (qt6-base-abi, named where Qt's platform interface
  # is called).
  dpkg-query -W -f='${Status}\t${Provides}\n' | awk -F '\t' '$1 == "install ok installed" {print $2}' |
    depends_groups | tr ' ' '\n' >"$WORK_DIR/provided"
  while read -r group; do
    installed=no
    for package in $group; do
      if grep -q 'install ok installed' <<<"$(dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null)" ||
        grep -qx "$package" "$WORK_DIR/provided"; then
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
  grep -Eq "^-rwxr-xr-x root/root .* \./$prefix/$GAMESDIR/$app\$" "$WORK_DIR/deb-contents" ||
    fail "the packaged binary is not -rwxr-xr-x root/root: $(grep "/$app\$" "$WORK_DIR/deb-contents" || true)"

  # The package's binary is stripped of symbols, debug information and the compilers' notes; the
  # build's own keeps its debug information where the build type asks for it.
  local tree=$debs/tree
  dpkg-deb -x "$deb" "$tree"
  local sections
  sections=$(readelf -SW "$tree/$prefix/$GAMESDIR/$app" | { grep -oE ' \.(symtab|debug_[a-z]+|comment|note) ' || true; } | xargs)
  [ -z "$sections" ] || fail "the packaged binary is not stripped: it has $sections"
  case "$CONFIG" in
    Debug | RelWithDebInfo)
      grep -q ' \.debug_info ' <<<"$(readelf -SW "$GAME_BINARY")" || fail "the $CONFIG build of the game has no debug information" ;;
  esac

  if [ "$failures" -eq 0 ]; then
    touch "$debs/.built"
  fi
  finish
}

check_lintian() {
  need_deb
  # Errors and warnings fail; the informational and pedantic tags are shown for a reader. lintian
  # leaves files of its own (mldbm-elf-*) in its temporary folder: one of the test's, removed after.
  local scratch=$WORK_DIR/lintian-tmp
  rm -rf "$scratch" && mkdir "$scratch"
  TMPDIR=$scratch lintian --display-info --pedantic --fail-on error,warning "$deb" | tee "$WORK_DIR/lintian" ||
    fail "lintian finds errors or warnings in the package"
  rm -rf "$scratch"
  if [ "$HARDENED" = 1 ]; then
    ! grep -E '^.: [^ ]+: hardening-' "$WORK_DIR/lintian" || fail "lintian finds the package's binary not hardened"
  fi
  finish
}

# Debian 12's dpkg-buildflags gives no control-flow protection (-fcf-protection), which
# hardening-check would ask for: that check is left out.
check_hardening() {
  need_deb
  if [ "$HARDENED" != 1 ]; then
    echo "SKIP: a $CONFIG build of this configuration goes without the hardening flags"
    exit 77
  fi
  hardening-check --nocfprotection "$debs/tree/$prefix/$GAMESDIR/$app" || fail "hardening-check rejects the packaged binary"
  finish
}

# The version comes from the project; the newest entries of the release history must name it.
check_version() {
  need_stage
  need_deb
  local doc=$stage/$prefix/$DATADIR
  local shown metainfo_release changelog_version manual package
  shown=$("$stage/$prefix/$GAMESDIR/$app" --version)
  package=$(dpkg-deb -f "$deb" Version)
  metainfo_release=$(xmllint --xpath 'string(/component/releases/release[1]/@version)' "$doc/metainfo/$appstream_id.metainfo.xml")
  changelog_version=$(zcat "$doc/doc/$app/changelog.gz" | dpkg-parsechangelog -l - -S Version)
  manual=$(zcat "$doc/man/man6/$app.6.gz" | sed -n 's/^\.TH .*"'"$app"' \([^"]*\)".*/\1/p')
  [ "$shown" = "$app $VERSION" ] || fail "--version shows '$shown', not '$app $VERSION'"
  local name value
  while IFS='|' read -r name value; do
    [ "$value" = "$VERSION" ] || fail "the $name is '$value', the project's version is $VERSION"
  done <<VERSIONS
package's version|$package
metainfo's newest release|$metainfo_release
changelog's newest entry|$changelog_version
manual page's version|$manual
VERSIONS
  # The newest release and the newest changelog entry are one release: the same day.
  local release_date changelog_date
  release_date=$(xmllint --xpath 'string(/component/releases/release[1]/@date)' "$doc/metainfo/$appstream_id.metainfo.xml")
  changelog_date=$(date -u -d "$(zcat "$doc/doc/$app/changelog.gz" | dpkg-parsechangelog -l - -S Date)" +%F)
  [ "$release_date" = "$changelog_date" ] ||
    fail "the newest release is dated $release_date, the newest changelog entry $changelog_date"
  finish
}

case "${1:-}" in
  plain-install) check_plain_install ;;
  install) need_program file file; need_program xmllint libxml2-utils; check_install ;;
  desktop-entry) need_program desktop-file-validate desktop-file-utils; check_desktop_entry ;;
  metainfo) need_program appstreamcli appstream; need_program xmllint libxml2-utils; check_metainfo ;;
  manual-page) need_program man man-db; check_manual_page ;;
  deb) need_program dpkg-shlibdeps dpkg-dev; need_program file file; need_program readelf binutils; check_deb ;;
  lintian) need_program lintian lintian; check_lintian ;;
  hardening) need_program hardening-check devscripts; check_hardening ;;
  version) need_program xmllint libxml2-utils; need_program dpkg-parsechangelog dpkg-dev; check_version ;;
  uninstall) check_uninstall ;;
  *) echo "usage: $0 plain-install|install|desktop-entry|metainfo|manual-page|deb|lintian|hardening|version|uninstall" >&2; exit 2 ;;
esac
