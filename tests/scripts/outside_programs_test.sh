#!/usr/bin/env bash
# Every outside program the tests and the scripts start comes with the packages their command
# installs: the test set of scripts/setup-debian.sh, or the lists of scripts/web.sh and
# scripts/windows.sh for theirs, or Debian's required base. And every program a test names with
# its package (OutsideProgram in C++, need_program in shell) is in that package here.
# Usage: outside_programs_test.sh SOURCE_DIR
# The programs are found in the sources: a shell file's commands, the programs a C++ test starts,
# programs named by their path, CMake's commands and find_program. Each is looked up on this
# machine (dpkg -S), so a program used without its package is found wherever it is installed.
set -euo pipefail
source_dir=$1
cd "$source_dir"

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# The packages a script installs with install_missing, from its source.
installed_by() {
  sed -e ':a' -e '/\\$/N; s/\\\n/ /; ta' "$1" | grep -oE '^[[:space:]]*install_missing[[:space:]].*' |
    sed -E 's/^[[:space:]]*install_missing//' | tr -s ' ' '\n' | grep -E '^[a-z0-9][a-z0-9.+-]+$' || true
}

# The command words of shell files: single-quoted text, comments and here-documents left out, the
# rest split at the shell's operators, each part's first word after assignments and the words
# that run another command (exec, env, timeout …).
shell_commands() {
  awk '
    heredoc != "" { if ($0 ~ "^[[:space:]]*" heredoc "$") heredoc = ""; next }
    {
      line = $0; out = ""
      for (i = 1; i <= length(line); i++) {
        c = substr(line, i, 1)
        if (quoted) { if (c == "\047") quoted = 0; out = out " "; continue }
        if (c == "\\") { out = out "  "; i++; continue }
        if (c == "\047" && !doubled) { quoted = 1; out = out " "; continue }
        if (c == "\"") doubled = !doubled
        if (c == "#" && !doubled && (i == 1 || substr(line, i - 1, 1) ~ /[[:space:]]/)) break
        out = out c
      }
      if (match(out, /<<-?[[:space:]]*"?[A-Za-z_]+"?/)) {
        heredoc = substr(out, RSTART, RLENGTH); gsub(/[<"[:space:]-]/, "", heredoc)
      }
      gsub(/\$\{[^}]*\}/, "x", out)
      gsub(/\$\(\(/, ";", out)
      gsub(/[|&;(){}`]|\$\(/, "\n", out)
      print out
    }' "$@" |
    sed -E -e 's/^[[:space:]]+//' \
      -e ':b' -e 's/^(!|then|else|elif|do|if|while|until|exec|command|env|nice|sudo|time|timeout [0-9.]+[a-z]?|[A-Za-z_][A-Za-z0-9_]*=[^[:space:]]*)([[:space:]]+|$)//; tb' |
    grep -oE '^[A-Za-z/][A-Za-z0-9_./+-]*' || true
}

# Names of the functions the shell files define, which are no programs.
shell_functions() {
  grep -hoE '^[[:space:]]*[A-Za-z_][A-Za-z0-9_-]*\(\)' "$@" | tr -d ' ()' || true
}

# Programs a C++ test starts by a name of its own rather than through OutsideProgram.
cpp_starts() {
  grep -hoE '(\.start|Run|RunToEnd)\((QStringLiteral\()?"[A-Za-z][A-Za-z0-9_.+-]*"' "$@" |
    sed -E 's/.*"(.*)"/\1/' || true
}

# The programs CMake files run: their commands, find_program's names, and a command kept in a
# variable (set(NAME program …)).
cmake_programs() {
  grep -hoE '(COMMAND|find_program\([A-Z_]+|set\([a-z_]+)[[:space:]]+[A-Za-z/][A-Za-z0-9_./+-]*' "$@" |
    awk '{ print $NF }' || true
}

# Programs named by a path of the system's in any file.
program_paths() {
  grep -hoE '["'\''[:space:]]/(usr/)?s?bin/[A-Za-z0-9_.+-]+' "$@" | cut -c2- || true
}

# (program package) pairs as the tests name them: need_program in shell, OutsideProgram in C++.
named_pairs() {
  { grep -hoE '(^|[;&|)][[:space:]]*)[[:space:]]*need_program [A-Za-z0-9_./+-]+ [a-z0-9][a-z0-9.+-]+' "$@" |
      sed -E 's/.*need_program //'
    grep -hoE 'OutsideProgram\("[^"]+", *"[^"]+"\)' "$@" | sed -E 's/.*\("([^"]+)", *"([^"]+)"\)/\1 \2/'
  } || true
}

# The names of the programs the files name with their packages, without their folders.
named_programs() {
  named_pairs "$@" | awk '{ sub(".*/", "", $1); print $1 }'
}

# The packages that have the program found at PATH, one a line: the path as dpkg knows it, or
# with /usr merged, or where its links lead.
owners() {
  local path candidate
  path=$1
  for candidate in "$path" "${path/#\/usr\//\/}" "$(readlink -f "$path")"; do
    dpkg -S "$candidate" 2>/dev/null | grep -v '^diversion' | sed -E 's/: .*//' | tr ',' '\n' |
      sed -E 's/^ +//; s/:.*//' | grep . && return
  done
  return 0
}

# A package that every Debian 12 has, however minimal (essential or of required priority), or one
# the README has installed before anything else.
in_base() {
  case $1 in git | ca-certificates) return 0 ;; esac
  grep -qE '^(yes|[a-z]* required)' <<<"$(dpkg-query -W -f='${Essential} ${Priority}\n' "$1" 2>/dev/null)"
}

# What installing the packages puts on a machine: they and everything they depend on.
with_dependencies() {
  apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks --no-replaces \
    --no-enhances "$@" | grep -v '^ ' | tr -d '<>' | sort -u
}

# Whether FILE starts PROGRAM, as the programs of its kind are found.
starts_in() {
  case $1 in
    *.sh) shell_commands "$1" | grep -qxF -- "$2" ;;
    *.cpp | *.h) cpp_starts "$1" | grep -qxF -- "$2" ;;
    *) { cmake_programs "$1"; program_paths "$1"; } | grep -qxF -- "$2" ;;
  esac
}

# Where a program of Debian's packages is, not one of /usr/local or a user's own PATH; nothing for
# a shell's builtin or keyword.
system_path() {
  case $(type -t "$1") in builtin | keyword) return 0 ;; esac
  PATH=/usr/sbin:/usr/bin:/sbin:/bin type -P "$1" || true
}

# check_group NAME PACKAGES_FILE FILE…: every program the files start is in the packages (those
# their command installs and their dependencies) or in Debian's base, and every program they name
# with its package is in that package.
check_group() {
  local group=$1 packages=$2 program path owner found
  shift 2
  local file
  local shells=() cpps=()
  for file in "$@"; do
    case $file in
      *.sh | scripts/sway-run) shells+=("$file") ;;
      *.cpp | *.h) cpps+=("$file") ;;
    esac
  done
  local functions
  functions=$( ((${#shells[@]})) && shell_functions "${shells[@]}")
  {
    ((${#shells[@]} == 0)) || shell_commands "${shells[@]}"
    ((${#cpps[@]} == 0)) || cpp_starts "${cpps[@]}"
    cmake_programs "$@"
    program_paths "$@"
    named_pairs "$@" | cut -d' ' -f1
  } | sort -u >"$scratch/$group.programs"
  while read -r program; do
    grep -qxF -- "${program##*/}" <<<"$functions" && continue
    # A path of the project's own (scripts/build.sh, build/…) is none of the system's.
    case $program in
      /usr/bin/* | /usr/sbin/* | /bin/* | /sbin/*) [ -x "$program" ] && path=$program || path= ;;
      */*) continue ;;
      *) path=$(system_path "$program") ;;
    esac
    if [ -z "$path" ]; then
      # A word that is no program here; one a test names with its package must be installed.
      if named_programs "$@" | grep -qxF -- "${program##*/}"; then
        fail "$program, which the $group files name, is not installed here"
      fi
      continue
    fi
    found=false based=false
    for owner in $(owners "$path"); do
      if grep -qxF "$owner" "$packages" || in_base "$owner"; then found=true; fi
      if in_base "$owner"; then based=true; fi
    done
    $found || fail "$program ($path, package $(owners "$path" | xargs | tr ' ' ,)) is started by the $group files, but their command does not install it"
    # A test of the suite says which package it lacks: each shell or C++ file of tests/ that starts
    # a program beyond the base names it with its package.
    if [ "$group" = test ] && ! $based; then
      for file in $(grep -lwF -- "$program" "$@" | grep -E '^tests/.*\.(sh|cpp|h)$'); do
        starts_in "$file" "$program" &&
          ! named_programs "$file" | grep -qxF -- "${program##*/}" &&
          fail "$file starts $program without naming its package (need_program, OutsideProgram)"
      done
    fi
  done <"$scratch/$group.programs"
  # Each package a test names brings the program here: it has it, or depends on one that does.
  local named
  while read -r program named; do
    path=$(system_path "$program")
    [ -n "$path" ] || continue
    grep -qxF -f <(owners "$path") <<<"$(with_dependencies "$named")" ||
      fail "$program is named as package $named's, but $path is $(owners "$path" | xargs)'s"
  done < <(named_pairs "$@" | sort -u)
  echo "$group: $(wc -l <"$scratch/$group.programs") words checked"
}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The files of each command: the web's and Windows' own, and the rest, the test command's.
mapfile -t all < <(find . -type d \( -name 'build*' -o -name .git \) -prune -o -type f -printf '%P\n')
web=() windows=() test=()
for file in "${all[@]}"; do
  case $file in
    scripts/web.sh | tests/web/* | bench/web/* | platform/web/* | packaging/web/*) web+=("$file") ;;
    scripts/windows.sh | tests/windows/* | packaging/windows/*) windows+=("$file") ;;
    tests/* | bench/* | fuzz/* | scripts/* | CMakeLists.txt | */CMakeLists.txt | *.cmake) test+=("$file") ;;
  esac
done
keep_sources() {
  local file
  for file in "$@"; do
    case $file in
      *.sh | scripts/sway-run | *.cpp | *.h | *.py | *.js | *.mjs | CMakeLists.txt | */CMakeLists.txt | *.cmake) echo "$file" ;;
    esac
  done
}
with_dependencies $(scripts/setup-debian.sh --list test) >"$scratch/test.packages"
with_dependencies $(installed_by scripts/web.sh) >"$scratch/web.packages"
with_dependencies $(installed_by scripts/windows.sh) >"$scratch/windows.packages"
mapfile -t test < <(keep_sources "${test[@]}")
mapfile -t web < <(keep_sources "${web[@]}")
mapfile -t windows < <(keep_sources "${windows[@]}")
check_group test "$scratch/test.packages" "${test[@]}"
check_group web "$scratch/web.packages" "${web[@]}"
check_group windows "$scratch/windows.packages" "${windows[@]}"

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "all checks passed"
