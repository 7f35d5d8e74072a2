#!/usr/bin/env bash
# Installs what building and running the game need where missing, builds the game and starts it.
set -euo pipefail
[ $# -eq 0 ] || { echo "usage: $0 (no arguments)" >&2; exit 2; }
cd "$(dirname "$0")/.."
scripts/setup-debian.sh play
scripts/build.sh --target circle-shooter
exec build/window/circle-shooter
