#!/usr/bin/env bash
# Checks that the README and the pages in docs/ hold true of the repository: their links, the paths
# they name and their command lines.
# Usage: docs_test.sh links|paths|commands; the settings come from the environment (see
# CMakeLists.txt beside this file).
set -euo pipefail
# Headings and their anchors are compared letter by letter, Cyrillic ones too.
export LC_ALL=C.UTF-8

: "${SOURCE_DIR:?}" "${BUILD_DIR:?}" "${GAME_BINARY:?}" "${VERSION:?}" "${CMAKE:?}" "${CTEST:?}"
cd "$SOURCE_DIR"
pages=(README.md docs/*.md)

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# The lines of PAGE outside fenced code blocks, where links, headings and inline code are.
prose() {
  awk '/^ *```/ { fenced = !fenced; next } !fenced' "$1"
}
# The lines inside PAGE's fenced blocks of shell commands.
shell_lines() {
  awk '/^ *```/ { shell = !fenced && /```(sh|bash|console)$/; fenced = !fenced; next } fenced && shell' "$1"
}
# The anchors of PAGE's headings, as the forge makes them: lower case, punctuation dropped, spaces
# as hyphens, and a heading's second and later copies numbered.
anchors() {
  prose "$1" | grep -E '^#{1,6} ' |
    sed -E -e 's/^#+ +//' -e 's/ +#* *$//' -e 's/.*/\L&/' -e 's/[^[:alnum:] _-]//g' -e 's/ /-/g' |
    awk '{ copies = seen[$0]++; print copies ? $0 "-" copies : $0 }'
}
# Inline code of PAGE's prose, one span a line, without its backticks.
code_spans() {
  prose "$1" | grep -oE '`[^`]+`' | sed -E 's/^`//; s/`$//'
}

check_links() {
  local page target path anchor file
  for page in "${pages[@]}"; do
    # Links inside inline code are text, not links.
    while read -r target; do
      case "$target" in [a-z]*:*) continue ;; esac
      path=${target%%#*}
      anchor=
      [[ "$target" == *"#"* ]] && anchor=${target#*#}
      file=$page
      [ -n "$path" ] && file=$(realpath -m --relative-to=. "$(dirname "$page")/$path")
      if [[ "$file" == ../* ]] || [ ! -e "$file" ]; then
        fail "$page links to '$target', which is not a file of the repository"
        continue
      fi
      if [ -n "$anchor" ]; then
        if [[ "$file" != *.md ]]; then
          fail "$page links to '$target', an anchor in a file that is not a page"
        elif ! grep -qxF -- "$anchor" <<<"$(anchors "$file")"; then
          fail "$page links to '$target', but $file has no heading with the anchor '$anchor'"
        fi
      fi
    done < <(prose "$page" | sed -E 's/`[^`]*`//g' | grep -oE '\]\([^)]+\)' | sed -E 's/^\]\(//; s/\)$//')
  done
}

# A path in inline code whose first folder is one of the repository's (outside the build
# folders) must name something there; a pattern must match something.
check_paths() {
  local page span path first checked=0
  for page in "${pages[@]}"; do
    while read -r span; do
      path=${span%% *}
      first=${path%%/*}
      [ "$first" != "$path" ] && [ -d "$first" ] || continue
      case "$first" in build | build-* | .git) continue ;; esac
      checked=$((checked + 1))
      compgen -G "$path" >/dev/null || fail "$page names '$path', which is not in the repository"
    done < <(code_spans "$page")
  done
  [ "$checked" -gt 0 ] || fail "the pages name no path of the repository at all"
}

# The program each command of a line of shell starts: after the words that set variables, with
# the line split at its operators (naively, quotes too, so that the commands of an `sh -c` are
# found as well).
started_programs() {
  sed -E -e 's/(^|[[:space:]])#.*$//' -e 's/&&|\|\||[;|&()]/\n/g' |
    sed -E -e "s/^[[:space:]'\"]+//" -e 's/^([A-Za-z_][A-Za-z0-9_]*=[^ ]* +)*//' -e 's/^([A-Za-z_][A-Za-z0-9_]*=[^ ]*)$//' |
    awk 'NF { print $1 }'
}

check_commands() {
  local page program checked=0
  for page in "${pages[@]}"; do
    while read -r program; do
      checked=$((checked + 1))
      case "$program" in
        *'$'*) ;;  # named by a variable of the block
        build/*) [ -x "$BUILD_DIR/${program#build/}" ] || fail "$page runs '$program', which the build does not make" ;;
        build-*/*) ;;  # another build's program, made by the command that builds it
        */*) [ -f "$program" ] && [ -x "$program" ] || fail "$page runs '$program', which is no executable of the repository" ;;
        *) [ -n "$(type -t "$program")" ] || fail "$page runs '$program', which is not installed (run scripts/setup-debian.sh)" ;;
      esac
    done < <(shell_lines "$page" | started_programs)
  done
  [ "$checked" -gt 0 ] || fail "the pages hold no command at all"

  # The presets, targets and test selections the pages name, in their blocks and inline.
  local text name pattern selected
  text=$(for page in "${pages[@]}"; do shell_lines "$page"; code_spans "$page"; done)
  local presets targets
  presets=$("$CMAKE" --list-presets=all)
  for name in $(grep -oE -- '--preset [A-Za-z0-9_-]+' <<<"$text" | cut -d' ' -f2 | sort -u); do
    grep -qF "\"$name\"" <<<"$presets" || fail "the pages name the preset '$name', which CMakePresets.json lacks"
  done
  targets=$("$CMAKE" --build "$BUILD_DIR" --target help)
  for name in $(grep -oE -- '--target [A-Za-z0-9_.-]+' <<<"$text" | cut -d' ' -f2 | sort -u); do
    grep -qE "^(\.\.\. )?$name(:| |\$)" <<<"$targets" || fail "the pages name the target '$name', which the build lacks"
  done
  for pattern in $(grep -E '(^| )ctest ' <<<"$text" | grep -oE -- ' -R [^ ]+' | cut -d' ' -f3 | sort -u); do
    selected=$("$CTEST" --test-dir "$BUILD_DIR" -N -R "$pattern" | sed -nE 's/^Total Tests: ([0-9]+)$/\1/p')
    [ "${selected:-0}" -gt 0 ] || fail "the pages run 'ctest -R $pattern', which selects no test"
  done

  # The package's file name carries the project's version.
  local named package
  package=circle-shooter_${VERSION}_$(dpkg --print-architecture).deb
  for named in $(grep -ohE 'circle-shooter_[^_ ]+_[a-z0-9]+\.deb' "${pages[@]}" | sort -u); do
    [ "$named" = "$package" ] || fail "the pages name the package '$named', but the build makes $package"
  done

  # The README's `circle-shooter --help` and `--version` run without a display and answer on
  # standard output, and every option the README names is one that the help lists.
  local option output status help=
  for option in --help --version; do
    status=0
    output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 10 "$GAME_BINARY" "$option" 2>&1) || status=$?
    [ "$status" -eq 0 ] && [ -n "$output" ] || fail "'circle-shooter $option' ends with status $status: $output"
    [ "$option" = --help ] && help=$output
  done
  for option in $(grep -oE 'circle-shooter --?[a-z][a-z-]*' README.md | cut -d' ' -f2 | sort -u); do
    grep -qE -- "^ +(-[a-z], )?$option( |,|=|\$)" <<<"$help" ||
      fail "the README names 'circle-shooter $option', which 'circle-shooter --help' does not list"
  done
}

case "${1:-}" in
  links) check_links ;;
  paths) check_paths ;;
  commands) check_commands ;;
  *) echo "usage: $0 links|paths|commands" >&2; exit 2 ;;
esac
if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "all checks passed"
