# Sourced by the shell tests: need_program NAME PACKAGE ends the test with a line naming the
# program and the Debian package that has it, where the program is missing.
need_program() {
  command -v "$1" >/dev/null ||
    { echo "FAIL: $1 not found: install $2 (scripts/setup-debian.sh installs it)" >&2; exit 1; }
}
