"""The browser benchmark: in headless Chromium from a local server, the time from asking for the
page to its first picture of the field, the sizes of the .wasm as served and gzipped, and the
ticks that come in ten seconds of scripted play against the 500 that 20 ms ticks make.
Usage: web_bench.py SITE_FOLDER WEB_CADENCE_FOLDER [LOADS]"""
import gzip
import os
import shutil
import statistics
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'tests', 'web'))
from game_page import GamePage, Site  # noqa: E402

# Every animation frame until the field shows the yellow boxes of the rounds: the time since the
# page was asked for (performance.now counts from the navigation's start).
FIRST_PICTURE_SCRIPT = """
window.addEventListener('DOMContentLoaded', () => {
  const canvas = document.getElementById('qtcanvas');
  const probe = document.createElement('canvas');
  probe.width = 1; probe.height = 1;
  const context = probe.getContext('2d', {willReadFrequently: true});
  function look() {
    if (canvas.width > 0) {
      context.drawImage(canvas, 12 * canvas.width / 600, 22 * canvas.height / 400, 1, 1, 0, 0, 1, 1);
      const [r, g, b] = context.getImageData(0, 0, 1, 1).data;
      if (r > 200 && g > 200 && b < 80) { window.firstPictureAt = performance.now(); return; }
    }
    requestAnimationFrame(look);
  }
  requestAnimationFrame(look);
});
"""

MEASURED_SECONDS = 10
TICK_MS = 20


def wait_for(page, expression, patience=30):
    deadline = time.monotonic() + patience
    while time.monotonic() < deadline:
        value = page.script('return ' + expression)
        if value:
            return value
        time.sleep(0.02)
    raise SystemExit('waited in vain for ' + expression)


def first_picture_seconds(site, loads):
    times = []
    for _ in range(loads):
        page = GamePage(site, extra_script=FIRST_PICTURE_SCRIPT)
        try:
            times.append(wait_for(page, 'window.firstPictureAt') / 1000)
        finally:
            page.close()
    return times


def ticks_ratio(site):
    page = GamePage(site, page='web-cadence.html')
    try:
        wait_for(page, 'window.circleShooterTicks')
        time.sleep(1)  # the window and its fonts settle first
        start = page.script('return [performance.now(), window.circleShooterTicks]')
        time.sleep(MEASURED_SECONDS)
        end = page.script('return [performance.now(), window.circleShooterTicks]')
    finally:
        page.close()
    ticks = end[1] - start[1]
    nominal = (end[0] - start[0]) / TICK_MS
    return ticks, nominal


def main():
    site_folder, cadence_folder = sys.argv[1], sys.argv[2]
    loads = int(sys.argv[3]) if len(sys.argv) > 3 else 5
    wasm = os.path.join(site_folder, 'circle-shooter.wasm')
    with open(wasm, 'rb') as file:
        gzipped = len(gzip.compress(file.read(), 9))
    print('circle-shooter.wasm: %.2f MB, %.2f MB gzipped (-9)' % (os.path.getsize(wasm) / 1e6, gzipped / 1e6))

    site = Site(site_folder)
    try:
        times = first_picture_seconds(site, loads)
    finally:
        site.close()
    print('first picture after the page was asked for: median %.3f s, from %.3f to %.3f s (%d loads)'
          % (statistics.median(times), min(times), max(times), loads))

    # The benchmark's program beside a copy of the site, its page loading it in the game's place.
    folder = tempfile.mkdtemp(prefix='circle-shooter-bench-')
    try:
        for name in os.listdir(site_folder):
            if os.path.isfile(os.path.join(site_folder, name)):
                shutil.copy(os.path.join(site_folder, name), folder)
        for name in ('web-cadence.js', 'web-cadence.wasm'):
            shutil.copy(os.path.join(cadence_folder, name), folder)
        with open(os.path.join(site_folder, 'index.html'), encoding='utf-8') as page:
            text = page.read().replace("loadEmscriptenModule('circle-shooter')", "loadEmscriptenModule('web-cadence')")
        with open(os.path.join(folder, 'web-cadence.html'), 'w', encoding='utf-8') as page:
            page.write(text)
        site = Site(folder)
        try:
            ticks, nominal = ticks_ratio(site)
        finally:
            site.close()
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    print('ticks in %d s of scripted play: %d / %.0f = %.4f' % (MEASURED_SECONDS, ticks, nominal, ticks / nominal))


if __name__ == '__main__':
    main()
