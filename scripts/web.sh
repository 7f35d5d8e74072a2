#!/usr/bin/env bash
# Builds the game as a web page on Debian 12: emscripten against a Qt for WebAssembly built once from
# Debian's source into a cache, the browser suite in headless Chromium and in Firefox ESR, then the
# site and its zip.
#   scripts/web.sh               everything; Qt is built the first time only
#   scripts/web.sh --if-cached   the same, or one line saying why not when Qt is not cached yet
#   scripts/web.sh --serve [PORT]  serves the site built last on 127.0.0.1 (port 8000 by default)
#   scripts/web.sh --bench         everything, then the browser benchmark (docs/performance.md)
set -euo pipefail
usage() { echo "usage: $0 [--if-cached | --bench | --serve [PORT]]" >&2; exit 2; }
mode=${1:-}
case "$mode" in
  '' | --if-cached | --bench) [ $# -le 1 ] || usage ;;
  --serve) [ $# -le 2 ] && [[ "${2:-8000}" =~ ^[0-9]+$ ]] || usage ;;
  *) usage ;;
esac
repo=$(cd "$(dirname "$0")/.." && pwd)
source "$repo/scripts/cached-qt.sh" web "the web" "Web suite"
emsdk=$cache/emsdk-debian
build_dir=$repo/build-web

# The site built last, served on this machine alone.
if [ "$mode" = --serve ]; then
  port=${2:-8000}
  [ -f "$build_dir/site/index.html" ] || { echo "No site in $build_dir/site yet: run scripts/web.sh first" >&2; exit 1; }
  echo "The game is at http://127.0.0.1:$port/ (Ctrl+C stops the server)"
  exec /usr/bin/python3 -m http.server --bind 127.0.0.1 --directory "$build_dir/site" "$port"
fi

[ "$mode" != --if-cached ] || exit_unless_qt_cached

install_packages() {
  install_missing emscripten binaryen nodejs chromium chromium-driver python3-selenium \
    firefox-esr xvfb librsvg2-bin python3-fonttools dpkg-dev cmake ninja-build zip qt6-base-dev \
    qt6-base-dev-tools qt6-l10n-tools qt6-tools-dev qt6-translations-l10n fonts-dejavu-core \
    fonts-comic-neue fonts-wqy-microhei
  # Debian's nodejs comes without npm; a Node.js from elsewhere may bring its own.
  command -v npm >/dev/null || install_missing npm
  # Firefox's driver for the browser suite, at the versions tests/web/package-lock.json pins,
  # installed anew whenever the pins change.
  local suite=$repo/tests/web
  [ "$suite/node_modules/.package-lock.json" -nt "$suite/package-lock.json" ] ||
    (cd "$suite" && npm ci --no-audit --no-fund --loglevel=error)
}

# Qt finds emscripten as an SDK folder whose .emscripten names the root inside it: Debian's
# emscripten, linked entry by entry, serves as one. Its own Python and the compiler's JavaScript
# modules are Debian's, whichever python3 and node come first on PATH.
use_debian_emscripten() {
  if [ ! -e "$emsdk/upstream/emscripten/emcc" ]; then
    rm -rf "$emsdk" && mkdir -p "$emsdk/upstream/emscripten"
    printf "EMSCRIPTEN_ROOT = '/upstream/emscripten'\n" > "$emsdk/.emscripten"
    local entry
    for entry in /usr/share/emscripten/* /usr/share/emscripten/.emscripten; do
      ln -s "$entry" "$emsdk/upstream/emscripten/"
    done
    ln -s /usr/bin/emcc /usr/bin/em++ /usr/bin/emar /usr/bin/emranlib "$emsdk/upstream/emscripten/"
  fi
  export EMSDK=$emsdk EMSDK_PYTHON=/usr/bin/python3 NODE_PATH=/usr/share/nodejs
}

# Qt for WebAssembly: static, with Asyncify, which lets a modal box's exec() run inside a timer's
# slot, and without threads. Left out: the modules and widgets the game does not use, which keeps
# the page's .wasm small; OpenGL stays, Qt's compositor on the web draws with it, and
# so do XPM images, its title bars' icons. QGraphicsView stays too: Qt 6.4 does not build without it.
build_web_qt() {
  local unused=(concurrent dbus network printsupport sql testlib xml vulkan pdf printer movie
                textodfwriter textmarkdownreader textmarkdownwriter sessionmanager whatsthis
                undocommand undostack undogroup imageformat_bmp imageformat_ppm imageformat_xbm
                colordialog filedialog fontdialog progressdialog inputdialog
                errormessage wizard mdiarea calendarwidget datetimeedit dial lcdnumber
                fontcombobox keysequenceedit undoview columnview datawidgetmapper splashscreen
                commandlinkbutton dockwidget toolbox syntaxhighlighter)
  build_qt stage -optimize-size -static -xplatform wasm-emscripten \
    -device-option QT_EMSCRIPTEN_ASYNCIFY=1 -no-feature-thread "${unused[@]/#/-no-feature-}" \
    -no-pkg-config
}

# The game, its site and the site's zip, and the browser suite, in build-web/.
build_game() {
  cmake -S "$repo" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$qt_prefix/lib/cmake/Qt6/qt.toolchain.cmake" -DBUILD_TESTING=ON \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$host_cmake_dir" >/dev/null
  cmake --build "$build_dir" --parallel "$jobs"
}

# Each stage's output goes to the log, a line says which stage runs, and a failing one shows the
# log's last lines (docs/web.md tells which of the log's warnings are Debian's and emscripten's).
# The stages run in this shell, so that any command that fails ends the script.
log=$build_dir/web.log
mkdir -p "$build_dir" && : >"$log"
exec 3>&1 4>&2  # the terminal's, for the progress lines
stage_running=
stage() {
  stage_running=$1
  echo "web.sh: $1" >&3
  exec >>"$log" 2>&1
}
stages_done() {
  stage_running=
  exec >&3 2>&4
}
trap 'status=$?; if [ "$status" -ne 0 ] && [ -n "$stage_running" ]; then
  exec >&3 2>&4; echo "web.sh: $stage_running failed; the last lines of $log:" >&2; tail -n 40 "$log" >&2; fi' EXIT

stage "installing the packages that are missing"
install_packages
find_host_cmake_dir
use_debian_emscripten
build_web_qt
stage "building the game in $build_dir"
build_game
# A few browsers at once: each draws in software, and the suite shares the machine.
stage "running the browser suite"
ctest --test-dir "$build_dir" --output-on-failure -j 3
stages_done
echo "web.sh: $(grep -E '^[0-9]+% tests passed' "$log" | tail -n 1)"
echo "For the web: the site in $build_dir/site and its zip $(ls "$build_dir"/circle-shooter-*-web.zip)"
if [ "$mode" = --bench ]; then
  stage "building the browser benchmark"
  cmake --build "$build_dir" --parallel "$jobs" --target web-cadence
  stages_done
  /usr/bin/python3 "$repo/bench/web/web_bench.py" "$build_dir/site" "$build_dir/bench/web"
fi
