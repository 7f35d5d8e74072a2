"""The game's page in headless Chromium through chromedriver, driven and seen as a player would."""
import base64
import functools
import http.server
import os
import shutil
import tempfile
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains

FIELD_WIDTH, FIELD_HEIGHT = 600, 400

# Before the page's own scripts: the canvas keeps each picture until the next, so that the test
# can read what the player sees; and what the game copies to the clipboard is kept for the test.
SEEING_SCRIPT = """
const getContext = HTMLCanvasElement.prototype.getContext;
HTMLCanvasElement.prototype.getContext = function (type, attributes) {
  return getContext.call(this, type, Object.assign({}, attributes, {preserveDrawingBuffer: true}));
};
window.copiedTexts = [];
if (navigator.clipboard) {
  navigator.clipboard.write = async items => {
    for (const item of items) {
      if (item.types.includes('text/plain')) {
        window.copiedTexts.push(await (await item.getType('text/plain')).text());
      }
    }
  };
  navigator.clipboard.writeText = async text => { window.copiedTexts.push(text); };
}
"""


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


class Site:
    """The site's folder served on 127.0.0.1 at a free port."""

    def __init__(self, folder):
        handler = functools.partial(QuietHandler, directory=folder)
        self.server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), handler)
        threading.Thread(target=self.server.serve_forever, daemon=True).start()
        self.url = 'http://127.0.0.1:%d/' % self.server.server_port

    def close(self):
        self.server.shutdown()
        self.server.server_close()


class Field:
    """One picture of the field as RGB, at `scale` pixels per field pixel each way."""

    def __init__(self, rgba, scale=1):
        self.rgba = rgba
        self.width = FIELD_WIDTH * scale

    def pixel(self, x, y):
        offset = 4 * (y * self.width + x)
        return tuple(self.rgba[offset:offset + 3])

    def row(self, y, left, right):
        return [self.pixel(x, y) for x in range(left, right)]

    def count(self, left, top, width, height, wanted):
        return sum(1 for y in range(top, top + height) for x in range(left, left + width)
                   if wanted(self.pixel(x, y)))

    def dark(self, left, top, width, height):
        return self.count(left, top, width, height, lambda pixel: max(pixel) < 100)


def browser_options(languages, scale):
    options = webdriver.ChromeOptions()
    options.binary_location = '/usr/bin/chromium'
    arguments = ['--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
                 '--disable-background-networking', '--disable-component-update', '--disable-sync',
                 '--no-first-run', '--window-size=800,600', '--force-device-scale-factor=%g' % scale,
                 '--lang=' + languages.split(',')[0]]
    if os.geteuid() == 0:
        arguments.append('--no-sandbox')  # Chromium refuses root without it
    for argument in arguments:
        options.add_argument(argument)
    options.add_experimental_option('prefs', {'intl.accept_languages': languages})
    options.set_capability('goog:loggingPrefs', {'browser': 'ALL'})
    return options


class GamePage:
    """A fresh browser with the game's page open, in the browser languages given."""

    def __init__(self, site, languages='en-US,en', scale=1, page='index.html', extra_script='', seed=None):
        if seed is not None:
            # Every game on the page plays the waves of this seed.
            extra_script += 'window.circleShooterTestEnvironment = {CIRCLE_SHOOTER_SEED: %r};' % seed
        self.profile = tempfile.mkdtemp(prefix='circle-shooter-chromium-')
        options = browser_options(languages, scale)
        options.add_argument('--user-data-dir=' + self.profile)
        self.driver = webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=options)
        self.driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument',
                                    {'source': SEEING_SCRIPT + extra_script})
        self.driver.get(site.url + page)

    def close(self):
        self.driver.quit()
        shutil.rmtree(self.profile, ignore_errors=True)

    def script(self, source, *arguments):
        return self.driver.execute_script(source, *arguments)

    def field(self, scale=1):
        """The field as the page shows it now, read at `scale` pixels per field pixel."""
        data = self.script("""
            const scale = arguments[0];
            const copy = document.createElement('canvas');
            copy.width = 600 * scale; copy.height = 400 * scale;
            const context = copy.getContext('2d');
            // Qt's canvas, and over it the game's own picture where that is shown.
            for (const canvas of document.querySelectorAll('#field canvas')) {
              if (canvas.checkVisibility({visibilityProperty: true})) {
                context.drawImage(canvas, 0, 0, copy.width, copy.height);
              }
            }
            const bytes = context.getImageData(0, 0, copy.width, copy.height).data;
            let text = '';
            for (let i = 0; i < bytes.length; i += 0x8000) {
              text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
            }
            return btoa(text);""", scale)
        return Field(base64.b64decode(data), scale)

    def wait_for(self, condition, what, patience=10.0):
        """Waits until condition(field) holds; the field then, or a failure naming what."""
        deadline = time.monotonic() + patience
        while True:
            field = self.field()
            if condition(field):
                return field
            if time.monotonic() > deadline:
                raise AssertionError('waited %.0f s in vain for %s' % (patience, what))
            time.sleep(0.05)

    def press(self, key, held=0.05):
        """A key pressed and released on the page as a player does, to whatever has the focus."""
        ActionChains(self.driver).key_down(key).pause(held).key_up(key).perform()

    def click(self, x, y):
        canvas = self.driver.find_element('id', 'qtcanvas')
        ActionChains(self.driver).move_to_element_with_offset(
            canvas, x - FIELD_WIDTH // 2, y - FIELD_HEIGHT // 2).click().perform()

    def console(self):
        """What the page wrote to the console since last asked."""
        return [entry['message'] for entry in self.driver.get_log('browser')]
