#!/usr/bin/env bash
# Checks that the README and the pages in docs/ hold true of the repository: their links, the paths
# they name, their command lines and the tests they name, that the scripts leave the times to them,
# the counts they give that a script fixes, and the README's length.
# Usage: docs_test.sh links|paths|commands|names|times|counts|length; the settings come from the
# environment (see CMakeLists.txt beside this file).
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

# CTest with these arguments on the build's tests, run from a scratch folder whose one subfolder
# is the build, so that CTest writes its own log there: run in the build folder, even to list,
# it would rewrite the log of the suite running there (Testing/Temporary/LastTest.log).
build_ctest() {
  local scratch status=0
  scratch=$(mktemp -d)
  printf 'subdirs("%s")\n' "$BUILD_DIR" >"$scratch/CTestTestfile.cmake"
  "$CTEST" --test-dir "$scratch" "$@" || status=$?
  rm -rf "$scratch"
  return "$status"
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
    selected=$(build_ctest -N -R "$pattern" | sed -nE 's/^Total Tests: ([0-9]+)$/\1/p')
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

# Every name of the suite's tests, one a line: the names CTest has in this build, each test of a
# GoogleTest program under its GoogleTest name (some with a prefix of their own); the GoogleTest
# names inside the programs that CTest runs whole; and the names that the CMake files give the
# tests that only other builds have (the Windows suite, the sanitizer build's fuzzing).
suite_tests() {
  build_ctest -N | sed -nE 's/^ *Test +#[0-9]+: ([^ ]+).*$/\1/p'
  local program
  for program in $(build_ctest -N -V | grep -E '^[0-9]+: Test command: ' | grep -v -- '--gtest_filter' |
                     grep -oE "$BUILD_DIR/[^\" ]+" | sort -u); do
    [ -x "$program" ] && grep -qa -- '--gtest_list_tests' "$program" || continue
    # A Qt test program lists its tests on the offscreen platform, whichever it runs on.
    env -u DISPLAY -u WAYLAND_DISPLAY timeout 60 "$program" -platform offscreen --gtest_list_tests 2>/dev/null |
      awk '/^[^ ]/ { suite = $1; next } { print suite $1 }' || true
  done
  find . -type d \( -name 'build*' -o -name .git \) -prune -o -name CMakeLists.txt -print |
    xargs grep -hoE 'add_test\(NAME [A-Za-z0-9_.-]+ ' | cut -d' ' -f2
}

# Whether a span of a page is shaped as the name of a test: a GoogleTest name (`Suite.Test`,
# `Prefix/Suite.Test/suffix`, with `*` or `…` for any part) or a CTest name of lower-case words
# with dots (`soak.short`, `docs.*`) that no file of the repository or the build has. `FILES` holds
# those files' names.
shaped_as_test() {
  [[ "$1" =~ ^([A-Za-z0-9_]+/)?[A-Z][A-Za-z0-9_]*\.([A-Z][A-Za-z0-9_]*|\*)(/[^[:space:]]*)?$ ]] && return 0
  [[ "$1" =~ ^[a-z][a-z0-9_]*(\.[A-Za-z0-9_-]+)*\.([A-Za-z0-9_-]+|\*)$ ]] && [ -z "${FILES[$1]:-}" ]
}

# Every test a page names in its prose is one of the suite's, and every test program it names
# (`game_tests`) one the build makes.
check_names() {
  local page span pattern name found tests targets checked=0
  declare -gA FILES=()
  while read -r name; do FILES[$name]=1; done < <(
    find "$SOURCE_DIR" -type d \( -name 'build*' -o -name .git \) -prune -o -printf '%f\n'
    find "$BUILD_DIR" -printf '%f\n')
  tests=$(suite_tests | sort -u)
  [ -n "$tests" ] || fail "the suite lists no test at all"
  targets=$("$CMAKE" --build "$BUILD_DIR" --target help)
  for page in "${pages[@]}"; do
    while read -r span; do
      if [[ "$span" =~ ^[a-z][a-z0-9_]*_tests$ ]]; then
        checked=$((checked + 1))
        grep -qE "^(\.\.\. )?$span(:| |\$)" <<<"$targets" ||
          fail "$page names the test program '$span', which the build does not make"
        continue
      fi
      shaped_as_test "$span" || continue
      checked=$((checked + 1))
      pattern=${span//…/*}
      found=
      while read -r name; do
        if [[ "$name" == $pattern ]]; then found=1; break; fi
      done <<<"$tests"
      [ -n "$found" ] || fail "$page names the test '$span', which the suite does not have"
    done < <(code_spans "$page" | sort -u)
  done
  [ "$checked" -gt 0 ] || fail "the pages name no test at all"
}

# How long a script takes is the pages' to say, where it was measured: a script that says it too
# (in its messages or its comments) would drift from them, as a first run's "about 10 minutes"
# once did from the pages' 6. So no file of scripts/ gives a time in minutes or hours.
check_times() {
  local file said
  for file in scripts/*; do
    said=$(grep -nE '[0-9]+(\.[0-9]+)? *(minutes?|min|hours?|h)\b' "$file" || true)
    [ -z "$said" ] || fail "$file gives a time, which the pages give instead: $said"
  done
}

# FILE's text on one line, its line breaks and runs of spaces as one space, so that a phrase may
# wrap.
one_line() {
  tr '\n' ' ' <"$1" | tr -s ' '
}
# A count as a number, whether in figures or in a word.
as_number() {
  local words=(zero one two three four five six seven eight nine ten) i
  for i in "${!words[@]}"; do
    [ "$1" = "${words[$i]}" ] && { echo "$i"; return; }
  done
  echo "$1"
}
# PAGE gives a count that SCRIPT fixes: the first group of PAGE_PATTERN, in the page, and of
# SCRIPT_PATTERN, in the script (extended regular expressions), must be there and the same number.
check_count() {
  local page=$1 page_pattern=$2 script=$3 script_pattern=$4 said fixed
  if ! [[ "$(one_line "$page")" =~ $page_pattern ]]; then
    fail "$page no longer says '$page_pattern'"; return
  fi
  said=$(as_number "${BASH_REMATCH[1]}")
  if ! [[ "$(one_line "$script")" =~ $script_pattern ]]; then
    fail "$script no longer has '$script_pattern'"; return
  fi
  fixed=$(as_number "${BASH_REMATCH[1]}")
  [ "$said" = "$fixed" ] ||
    fail "$page says $said where '$page_pattern', but $script fixes $fixed where '$script_pattern'"
}
# The counts the pages give that a script fixes, so that neither can change without the other.
check_counts() {
  local qt_jobs='jobs=\$\(\( \$\(nproc\) < [0-9]+ \? \$\(nproc\) : ([0-9]+) \)\)'
  check_count docs/web.md "the log's last ([0-9]+) lines" \
    scripts/web.sh 'tail -n ([0-9]+) "\$log"'
  check_count docs/web.md '([a-z]+|[0-9]+) browsers at a time' \
    scripts/web.sh 'ctest --test-dir "\$build_dir" --output-on-failure -j ([0-9]+)'
  check_count docs/windows.md 'as many jobs as there are cores, up to ([0-9]+)' \
    scripts/cached-qt.sh "$qt_jobs"
  check_count README.md 'Qt for Windows once from .{0,40} with ([0-9]+) jobs' \
    scripts/cached-qt.sh "$qt_jobs"
  check_count docs/testing.md 'under the sanitizers, fuzzes for ([0-9]+) seconds' \
    scripts/test.sh 'scripts/fuzz.sh ([0-9]+)'
  check_count docs/testing.md 'input and the tick for ([0-9]+) seconds' \
    scripts/test.sh 'scripts/fuzz.sh ([0-9]+)'
  check_count docs/web.md '127\.0\.0\.1 \(port ([0-9]+) by default\)' \
    scripts/web.sh 'port=\$\{2:-([0-9]+)\}'
  check_count docs/performance.md 'BENCH_ROUNDS=N for N rounds on each \(default ([0-9]+)\)' \
    scripts/bench.sh 'rounds=\$\{BENCH_ROUNDS:-([0-9]+)\}'
  check_count docs/performance.md '`frame_bench` \(Google Benchmark, ([a-z]+|[0-9]+) runs each\)' \
    scripts/bench.sh '--benchmark_repetitions=([0-9]+)'
}

# The README is read first and whole, so it stays short.
check_length() {
  local lines
  lines=$(wc -l <README.md)
  [ "$lines" -le 200 ] || fail "README.md has $lines lines, more than 200"
}

# A suite running in the build folder only adds to its log while this runs: what the log held
# before must still be its beginning after.
suite_log=$BUILD_DIR/Testing/Temporary/LastTest.log
log_before=$(mktemp)
trap 'rm -f "$log_before"' EXIT
log_existed=
[ -f "$suite_log" ] && cp "$suite_log" "$log_before" && log_existed=1

case "${1:-}" in
  links) check_links ;;
  paths) check_paths ;;
  commands) check_commands ;;
  names) check_names ;;
  times) check_times ;;
  counts) check_counts ;;
  length) check_length ;;
  *) echo "usage: $0 links|paths|commands|names|times|counts|length" >&2; exit 2 ;;
esac
if [ -n "$log_existed" ] && ! cmp -s -n "$(stat -c %s "$log_before")" "$log_before" "$suite_log"; then
  fail "the check rewrote the log of the suite in the build folder, $suite_log"
fi
if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "all checks passed"
