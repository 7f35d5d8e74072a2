#!/usr/bin/env bash
# Runs the game with a table of command lines and no display, and compares the exit status,
# standard output and standard error with what each should give.
# Usage: command_line_test.sh GAME_BINARY VERSION RECORDED_GAME [RUNNER]: the runner (Wine)
# starts a binary for another system.
set -euo pipefail

game=${1:?game binary} version=${2:?version} recorded=${3:?a recorded game}
runner=("${@:4}")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# The recording with one byte of its first block changed.
damaged=$scratch/damaged.csr
cp "$recorded" "$damaged"
printf '\377' | dd of="$damaged" bs=1 seek=120 conv=notrunc status=none
# A crafted recording whose first tick comes 300 years on, beyond what a recording holds: a seed
# of the replay fuzzer, which is the file after a first byte.
far=$scratch/far.csr
tail -c +2 "$(dirname "$0")/../../fuzz/replay_corpus/time-beyond-292-years" >"$far"
# The recording cut inside its first block of items: it stops early, at its start.
early=$scratch/early.csr
head -c 300 "$recorded" >"$early"
# A FIFO that nothing writes into or reads from: opened as usual, it would wait for ever.
fifo=$scratch/fifo.csr
mkfifo "$fifo"

nl=$'\n'
usage="Usage: circle-shooter \\[options\\]${nl}.*-h, --help .*-v, --version .*--record FILE .*--force .*--replay FILE .*--verify FILE .*-platform"
help="^${usage}.*${nl}Controls:${nl}.*W, A, S, D .*mouse .*left button .*Space, held 1\\.5 s .*P, Escape, Pause .*F1 "
mistake() { printf '^circle-shooter: %s\n%s' "$1" "$usage"; }
# A run that is still going after this long has started the game, which ends only when closed;
# a program under Wine takes longer to start (RUNS_FOR).
started=124 runs_for=${RUNS_FOR:-2}

# Arguments (split at spaces), extra environment, exit status, and extended regular expressions
# that standard output and standard error must match as a whole text ("^$": empty).
cases=(
  "--version|                      |0|^circle-shooter ${version//./\\.}\$|^\$"
  "-v|                             |0|^circle-shooter ${version//./\\.}\$|^\$"
  "--help|                         |0|$help|^\$"
  "-h|                             |0|$help|^\$"
  "-platform offscreen --version|  |0|^circle-shooter ${version//./\\.}\$|^\$"
  "--bogus|                        |2|^\$|$(mistake "Unknown option 'bogus'\\.")"
  "-x|                             |2|^\$|$(mistake "Unknown option 'x'\\.")"
  "-hv|                            |2|^\$|$(mistake "Unknown option 'hv'\\.")"
  "--help=yes|                     |2|^\$|$(mistake "Unexpected value after '--help'\\.")"
  "stray|                          |2|^\$|$(mistake "Unexpected argument 'stray'\\.")"
  "-platform offscreen stray|      |2|^\$|$(mistake "Unexpected argument 'stray'\\.")"
  "-- --version|                   |2|^\$|$(mistake "Unexpected argument '--version'\\.")"
  "-platform|                      |2|^\$|$(mistake "Missing value after '-platform'\\.")"
  "--verify|                       |2|^\$|$(mistake "Missing value after '--verify'\\.")"
  "--force|                        |2|^\$|$(mistake "--force goes with --record only\\.")"
  "--record a --replay b|          |2|^\$|$(mistake "Only one of --record, --replay and --verify at a time\\.")"
  # Qt's own options reach the application, which opens the game's window on the platform given.
  "-platform offscreen|            |$started|^\$|"
  "--platform offscreen -reverse -style Fusion -qwindowtitle X|  |$started|^\$|"
  "|QT_QPA_PLATFORM=offscreen      |$started|^\$|"
)
# Recorded games, named by this system's paths and told with its C library's messages: a program
# under Wine sees both otherwise.
if [ ${#runner[@]} -eq 0 ]; then
  cases+=(
  "--force --verify $recorded|     |2|^\$|$(mistake "--force goes with --record only\\.")"
  # Recorded games: verified without a display; a file that cannot be used is said before any window.
  "--verify $recorded|             |0|^game 1: caught at tick 160, 1 kill from 24 shots \\(4%\\), answered Yes${nl}.*${nl}$recorded: 1000 ticks, 20 checks agreeing; at the end 2 kills from 24 shots; recorded by version 1\\.0\\.0\$|^\$"
  "--verify $scratch/none.csr|     |1|^\$|^circle-shooter: $scratch/none.csr: No such file or directory\$"
  "--verify $scratch|              |1|^\$|^circle-shooter: $scratch: cannot be read: Is a directory\$"
  "--replay $scratch/none.csr|     |1|^\$|^circle-shooter: $scratch/none.csr: No such file or directory\$"
  "--record $recorded|             |1|^\$|^circle-shooter: $recorded: the file exists; --force overwrites it\$"
  "--record $scratch|              |1|^\$|^circle-shooter: $scratch: Is a directory\$"
  "--record $scratch/no/such.csr|  |1|^\$|^circle-shooter: $scratch/no/such.csr: No such file or directory\$"
  # Only a regular file is read or recorded into: a FIFO or a device is said at once.
  "--record /dev/full --force|     |1|^\$|^circle-shooter: /dev/full: not a regular file\$"
  "--record $fifo --force|         |1|^\$|^circle-shooter: $fifo: not a regular file\$"
  "--verify $fifo|                 |1|^\$|^circle-shooter: $fifo: cannot be read: not a regular file\$"
  "--replay $fifo|                 |1|^\$|^circle-shooter: $fifo: cannot be read: not a regular file\$"
  "--verify /dev/zero|             |1|^\$|^circle-shooter: /dev/zero: cannot be read: not a regular file\$"
  # The tests' frame log is made as a recording's file is.
  "--frame-log $fifo|QT_QPA_PLATFORM=offscreen  |1|^\$|^circle-shooter: $fifo: not a regular file\$"
  "--record $scratch/new.csr|QT_QPA_PLATFORM=offscreen  |$started|^\$|"
  "--replay $recorded|QT_QPA_PLATFORM=offscreen         |$started|^\$|"
  # A replay that meets damage says where and ends with status 1, as --verify does (after what
  # Qt may say of the machine's settings).
  "--replay $damaged|QT_QPA_PLATFORM=offscreen          |1|^\$|circle-shooter: $damaged: a block's CRC does not match at byte 40, at tick 0\$"
  "--replay $far|QT_QPA_PLATFORM=offscreen              |1|^\$|circle-shooter: $far: a malformed item at byte 49, at tick 0\$"
  # A file that stops early has played all it holds: in the window as by --verify, that is said
  # and the status is 0.
  "--verify $early|                                     |0|^$early: ends early: the file stops inside a block at byte 40, at tick 0; up to there 0 ticks, 0 checks agreeing; .*\$|^\$"
  "--replay $early|QT_QPA_PLATFORM=offscreen            |0|^\$|circle-shooter: $early: ends early: the file stops inside a block at byte 40, at tick 0\$"
  )
fi

# run ENVIRONMENT… -- ARGUMENTS…: the game without a display, for at most runs_for seconds; its
# exit status in $actual, its standard output and error in $scratch/out and $scratch/err.
run() {
  local environment=()
  while [ "$1" != -- ]; do environment+=("$1"); shift; done
  shift
  set +e
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${environment[@]}" \
    timeout "$runs_for" "${runner[@]}" "$game" "$@" >"$scratch/out" 2>"$scratch/err"
  actual=$?
  set -e
}

failures=0
for case in "${cases[@]}"; do
  IFS='|' read -r arguments environment status stdout_pattern stderr_pattern <<<"$case"
  read -ra arguments <<<"$arguments"
  read -ra environment <<<"$environment"
  run "${environment[@]}" -- "${arguments[@]}"
  # Windows ends its lines with CR LF.
  out=$(tr -d '\r' <"$scratch/out") err=$(tr -d '\r' <"$scratch/err")
  problems=()
  [ "$actual" = "$status" ] || problems+=("exit status $actual, expected $status")
  [[ $out =~ $stdout_pattern ]] || problems+=("standard output does not match /$stdout_pattern/")
  [[ $err =~ $stderr_pattern ]] || problems+=("standard error does not match /$stderr_pattern/")
  if [ ${#problems[@]} -ne 0 ]; then
    failures=$((failures + 1))
    echo "FAIL: circle-shooter ${arguments[*]} (${environment[*]:-no extra environment}):"
    printf '  %s\n' "${problems[@]}"
    printf -- '--- standard output:\n%s\n--- standard error:\n%s\n' "$out" "$err"
  fi
done

# Files on this system's paths, looked at after the game has run.
checks=0
# expect WHAT COMMAND…: the command must succeed.
expect() {
  local what=$1
  shift
  checks=$((checks + 1))
  "$@" && return
  failures=$((failures + 1))
  echo "FAIL: $what"
  printf -- '--- standard output:\n%s\n--- standard error:\n%s\n' "$(cat "$scratch/out")" "$(cat "$scratch/err")"
}
# Whether the file holds the line, byte for byte, whatever the locale makes of its bytes.
holds_line() { LC_ALL=C grep -qxF -- "$2" "$1"; }
if [ ${#runner[@]} -eq 0 ]; then
  # --force replaces a symbolic link at the path with the recording; what it points to stays.
  kept=$scratch/kept.txt link=$scratch/link.csr
  echo "not to be written into" >"$kept"
  ln -s "$kept" "$link"
  run QT_QPA_PLATFORM=offscreen -- --record "$link" --force
  expect "--record LINK --force: the link's target is kept" holds_line "$kept" "not to be written into"
  expect "--record LINK --force: a recording in the link's place" \
    bash -c '[ -f "$1" ] && [ ! -L "$1" ] && [ "$(head -c 8 "$1")" = CSREPLAY ]' - "$link"

  # So does --frame-log.
  kept_log=$scratch/kept-log.txt log_link=$scratch/log-link.txt
  echo "not to be written into" >"$kept_log"
  ln -s "$kept_log" "$log_link"
  run QT_QPA_PLATFORM=offscreen -- --record "$scratch/logged.csr" --frame-log "$log_link"
  expect "--frame-log LINK: the link's target is kept" holds_line "$kept_log" "not to be written into"
  expect "--frame-log LINK: a log in the link's place" bash -c '[ -f "$1" ] && [ ! -L "$1" ]' - "$log_link"

  # A recording is made only once the game starts: where there is no display, or a scale setting
  # is refused, an old file given with --force stays as it was, and no new one is made.
  keep=$scratch/keep.csr
  cp "$recorded" "$keep"
  for environment in "" "QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=1000"; do
    read -ra environment <<<"$environment"
    run "${environment[@]}" -- --record "$keep" --force
    expect "--record OLD --force (${environment[*]:-no display}): status 1" test "$actual" = 1
    expect "--record OLD --force (${environment[*]:-no display}): the old file kept" cmp -s "$keep" "$recorded"
    run "${environment[@]}" -- --record "$scratch/unmade.csr"
    expect "--record NEW (${environment[*]:-no display}): no file made" test ! -e "$scratch/unmade.csr"
  done
  # Once it starts, the new file takes the old one's place whole, and nothing is left beside it.
  run QT_QPA_PLATFORM=offscreen -- --record "$keep" --force
  expect "--record OLD --force: a new recording in its place" \
    bash -c '[ "$(head -c 8 "$1")" = CSREPLAY ] && ! cmp -s "$1" "$2"' - "$keep" "$recorded"
  expect "--record OLD --force: nothing left beside it" \
    bash -c '[ -z "$(find "$1" -name "circle-shooter-*.new")" ]' - "$scratch"

  # A game recording into a file holds it: another one with --force is refused, and the file stays
  # the first one's.
  held=$scratch/held.csr
  env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen timeout 30 "$game" --record "$held" 2>/dev/null &
  first=$!
  for ((wait = 0; wait < 100; wait++)); do
    [ -s "$held" ] && break
    sleep 0.05
  done
  inode=$(stat -c %i "$held")
  run QT_QPA_PLATFORM=offscreen -- --record "$held" --force
  expect "--record HELD --force: status 1" test "$actual" = 1
  expect "--record HELD --force: said to be in use" holds_line "$scratch/err" "circle-shooter: $held: the file is in use by another program"
  expect "--record HELD --force: the first game's file stays" test "$(stat -c %i "$held")" = "$inode"
  kill "$first"
  wait "$first" || true
  run -- --verify "$held"
  expect "--record HELD: the first game's recording verifies" test "$actual" = 0

  # A file name is the system's bytes, kept as they are from the command line to the file and
  # its messages, though they are not UTF-8.
  odd=$scratch/$'odd-\xff\xfe.csr'
  run QT_QPA_PLATFORM=offscreen -- --record "$odd"
  expect "--record with a name that is not UTF-8 makes the file of that name" test -f "$odd"
  run -- --verify "$odd"
  expect "--verify with a name that is not UTF-8 reads it" test "$actual" = 0
  expect "--verify with a name that is not UTF-8 names it" \
    bash -c 'LC_ALL=C grep -qF -- "$1: " "$2"' - "$odd" "$scratch/out"
  run -- --verify "$odd.none"
  expect "a name that is not UTF-8 in a message" holds_line "$scratch/err" "circle-shooter: $odd.none: No such file or directory"
fi

[ "$failures" -eq 0 ] || { echo "$failures of ${#cases[@]} command lines and $checks checks failed"; exit 1; }
echo "all ${#cases[@]} command lines and $checks checks passed"
