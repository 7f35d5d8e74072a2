"""The browser benchmark: the sizes of the .wasm as served and gzipped; the time from asking for the
page to its first picture of the field; and, in rounds, the CPU of every Chromium process while the
game plays, while it is paused, and behind the help box, beside a plain canvas page and about:blank,
each in a fresh headless Chromium with its default settings, all of a round at the same time, with
the ticks that came in the game's play.
Usage: web_bench.py SITE_FOLDER WEB_CADENCE_FOLDER [ROUNDS]"""
import gzip
import os
import shutil
import statistics
import sys
import tempfile
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'tests', 'web'))
from game_page import GamePage, Site  # noqa: E402
from web_test import paused, rounds  # noqa: E402

# Every animation frame until the field shows the yellow boxes of the rounds: the time since the
# page was asked for (performance.now counts from the navigation's start).
FIRST_PICTURE_SCRIPT = """
window.addEventListener('DOMContentLoaded', () => {
  const picture = document.getElementById('picture');
  const probe = document.createElement('canvas');
  probe.width = 1; probe.height = 1;
  const context = probe.getContext('2d', {willReadFrequently: true});
  function look() {
    if (picture.width > 0) {
      context.drawImage(picture, 12 * picture.width / 600, 22 * picture.height / 400, 1, 1, 0, 0, 1, 1);
      const [r, g, b] = context.getImageData(0, 0, 1, 1).data;
      if (r > 200 && g > 200 && b < 80) { window.firstPictureAt = performance.now(); return; }
    }
    requestAnimationFrame(look);
  }
  requestAnimationFrame(look);
});
"""

# After the last browser of a round has opened its page: a fresh browser's own work at its start is
# over by then.
WARM_UP_SECONDS = 5
MEASURED_SECONDS = 8
TICK_MS = 20
CPU_CLOCK_SCHED = 2


def wait_for(condition, what, patience=30):
    deadline = time.monotonic() + patience
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.05)
    raise SystemExit('waited in vain for ' + what)


def first_picture_seconds(site, loads):
    times = []
    for _ in range(loads):
        page = GamePage(site, extra_script=FIRST_PICTURE_SCRIPT)
        try:
            times.append(wait_for(lambda: page.script('return window.firstPictureAt'), 'the first picture') / 1000)
        finally:
            page.close()
    return times


def process_cpu_seconds(pid):
    """CPU time of every thread of the process, from the kernel's own clock of it, to the
    nanosecond (Linux names a process's clock by its id this way)."""
    return time.clock_gettime(((~pid) << 3) | CPU_CLOCK_SCHED)


def descendants(root):
    parents = {}
    for name in os.listdir('/proc'):
        if name.isdigit():
            try:
                with open('/proc/%s/stat' % name) as stat:
                    parents[int(name)] = int(stat.read().rsplit(')', 1)[1].split()[1])
            except OSError:
                pass
    found, frontier = [], [root]
    while frontier:
        parent = frontier.pop()
        children = [pid for pid, ppid in parents.items() if ppid == parent]
        found += children
        frontier += children
    return found


def process_kind(pid):
    """browser, gpu-process, renderer, utility, zygote …, from Chromium's --type switch (its
    processes write their command line again, as one string)."""
    with open('/proc/%d/cmdline' % pid, 'rb') as cmdline:
        for argument in cmdline.read().replace(b'\0', b' ').split():
            if argument.startswith(b'--type='):
                return argument[len(b'--type='):].decode()
    return 'browser'


class Browser:
    """A fresh headless Chromium with its default settings, driven through chromedriver."""

    def __init__(self, url):
        self.profile = tempfile.mkdtemp(prefix='circle-shooter-bench-')
        options = webdriver.ChromeOptions()
        options.binary_location = '/usr/bin/chromium'
        options.add_argument('--headless=new')
        options.add_argument('--user-data-dir=' + self.profile)
        if os.geteuid() == 0:
            options.add_argument('--no-sandbox')  # Chromium refuses root without it
        self.driver = webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=options)
        self.driver.get(url)

    def close(self):
        self.driver.quit()
        shutil.rmtree(self.profile, ignore_errors=True)

    def cpu(self):
        """Each Chromium process's CPU seconds so far, by process id, with its kind."""
        use = {}
        for pid in descendants(self.driver.service.process.pid):
            try:
                use[pid] = (process_kind(pid), process_cpu_seconds(pid))
            except OSError:
                pass  # gone meanwhile
        return use


def used_per_second(before, after, seconds):
    """Milliseconds of CPU a second by kind of process, and in all."""
    kinds = {}
    for pid, (kind, cpu) in after.items():
        kinds[kind] = kinds.get(kind, 0) + (cpu - before.get(pid, (kind, 0))[1]) * 1000 / seconds
    kinds['total'] = sum(kinds.values())
    return kinds


class GameInBrowser(Browser):
    """The game's page in a browser of its own, its field read as the suite reads it."""
    field = GamePage.field

    def __init__(self, url):
        super().__init__(url)
        wait_for(lambda: rounds(self.field()) > 0, 'the first picture')

    def script(self, source, *arguments):
        return self.driver.execute_script(source, *arguments)

    def press(self, key):
        ActionChains(self.driver).key_down(key).pause(0.05).key_up(key).perform()


def start_play(url):
    browser = GameInBrowser(url + 'web-cadence.html')
    wait_for(lambda: browser.script('return window.circleShooterTicks'), 'the ticks')
    return browser


def start_paused(url):
    browser = GameInBrowser(url + 'index.html')
    browser.press('p')
    wait_for(lambda: paused(browser.field()), 'the pause')
    return browser


def start_behind_help(url):
    browser = GameInBrowser(url + 'index.html')
    browser.press(Keys.F1)
    # While a box is open, Qt's canvas shows the game with the box, and the game's own steps aside.
    wait_for(lambda: browser.script(
        "return getComputedStyle(document.getElementById('picture')).visibility == 'hidden'"), 'the help box')
    return browser


PAGES = (
    ('play', start_play),
    ('paused', start_paused),
    ('help box', start_behind_help),
    ('plain canvas', lambda url: Browser(url + 'plain-canvas.html')),
    ('about:blank', lambda url: Browser('about:blank')),
)


def measure_round(url):
    """Each page's CPU a second, all measured over the same seconds, and the ticks of play."""
    browsers = {}
    try:
        for name, start in PAGES:
            browsers[name] = start(url)
        time.sleep(WARM_UP_SECONDS)
        play = browsers['play'].driver
        ticks_before = play.execute_script('return [performance.now(), window.circleShooterTicks]')
        before = {name: browser.cpu() for name, browser in browsers.items()}
        start = time.monotonic()
        time.sleep(MEASURED_SECONDS)
        seconds = time.monotonic() - start
        after = {name: browser.cpu() for name, browser in browsers.items()}
        ticks_after = play.execute_script('return [performance.now(), window.circleShooterTicks]')
    finally:
        for browser in browsers.values():
            browser.close()
    use = {name: used_per_second(before[name], after[name], seconds) for name in browsers}
    ticks = ticks_after[1] - ticks_before[1]
    nominal = (ticks_after[0] - ticks_before[0]) / TICK_MS
    return use, ticks / nominal


def bench_site(site_folder, cadence_folder, folder):
    """The site, the benchmark's program beside it with its page loading it in the game's place,
    and the plain canvas page, in one folder."""
    for name in os.listdir(site_folder):
        if os.path.isfile(os.path.join(site_folder, name)):
            shutil.copy(os.path.join(site_folder, name), folder)
    for name in ('web-cadence.js', 'web-cadence.wasm'):
        shutil.copy(os.path.join(cadence_folder, name), folder)
    shutil.copy(os.path.join(os.path.dirname(os.path.abspath(__file__)), 'plain-canvas.html'), folder)
    with open(os.path.join(site_folder, 'index.html'), encoding='utf-8') as page:
        text = page.read().replace("loadEmscriptenModule('circle-shooter')", "loadEmscriptenModule('web-cadence')")
    with open(os.path.join(folder, 'web-cadence.html'), 'w', encoding='utf-8') as page:
        page.write(text)


def spread(values, form='%.1f'):
    return (form + ' (%s)') % (statistics.median(values), ', '.join(form % value for value in values))


def main():
    site_folder, cadence_folder = sys.argv[1], sys.argv[2]
    round_count = int(sys.argv[3]) if len(sys.argv) > 3 else 3
    print('load average at the start: %.2f %.2f %.2f' % os.getloadavg())
    wasm = os.path.join(site_folder, 'circle-shooter.wasm')
    with open(wasm, 'rb') as file:
        gzipped = len(gzip.compress(file.read(), 9))
    print('circle-shooter.wasm: %.2f MB, %.2f MB gzipped (-9)' % (os.path.getsize(wasm) / 1e6, gzipped / 1e6))

    folder = tempfile.mkdtemp(prefix='circle-shooter-bench-')
    try:
        bench_site(site_folder, cadence_folder, folder)
        site = Site(folder)
        try:
            times = first_picture_seconds(site, 5)
            print('first picture after the page was asked for: median %.3f s, from %.3f to %.3f s (5 loads)'
                  % (statistics.median(times), min(times), max(times)))
            results = []
            for number in range(1, round_count + 1):
                use, ticks = measure_round(site.url)
                results.append((use, ticks))
                print('round %d, CPU ms a second (browser, GPU process, renderer, the rest, total):' % number)
                for name, _ in PAGES:
                    kinds = use[name]
                    shown = [kinds.get(kind, 0) for kind in ('browser', 'gpu-process', 'renderer')]
                    print('  %-13s %6.1f %6.1f %6.1f %6.1f %7.1f' % (name, *shown, kinds['total'] - sum(shown),
                                                                kinds['total']), flush=True)
                print('  ticks in %d s of play ÷ those 20 ms make: %.4f' % (MEASURED_SECONDS, ticks))
        finally:
            site.close()
    finally:
        shutil.rmtree(folder, ignore_errors=True)

    def total(name):
        return [use[name]['total'] for use, _ in results]

    def ratio(name, to):
        return [use[name]['total'] / use[to]['total'] for use, _ in results]

    print('medians of %d rounds, each round in brackets:' % round_count)
    for name, _ in PAGES:
        print('  %s: %s ms a second' % (name, spread(total(name))))
    print('  play ÷ plain canvas: %s (target ≤ 1.5)' % spread(ratio('play', 'plain canvas'), '%.2f'))
    print('  paused ÷ about:blank: %s (target ≤ 2)' % spread(ratio('paused', 'about:blank'), '%.2f'))
    print('  help box ÷ about:blank: %s (target ≤ 2)' % spread(ratio('help box', 'about:blank'), '%.2f'))
    print('  ticks of play ÷ those 20 ms make: %s' % spread([ticks for _, ticks in results], '%.4f'))
    print('load average at the end: %.2f %.2f %.2f' % os.getloadavg())


if __name__ == '__main__':
    main()
