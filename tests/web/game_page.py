"""The game's page in a fresh browser, driven and seen as a player would: headless Chromium through
chromedriver, or Firefox ESR through firefox_bridge.mjs, as CIRCLE_SHOOTER_BROWSER says."""
import base64
import functools
import http.server
import json
import os
import shutil
import subprocess
import tempfile
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.keys import Keys

BROWSER = os.environ.get('CIRCLE_SHOOTER_BROWSER', 'chromium')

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
    """The site's folder served on 127.0.0.1 at a free port, or at the port given."""

    def __init__(self, folder, port=0):
        handler = functools.partial(QuietHandler, directory=folder)
        self.server = http.server.ThreadingHTTPServer(('127.0.0.1', port), handler)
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


def chromium_options(languages, scale, extra_arguments=()):
    options = webdriver.ChromeOptions()
    options.binary_location = '/usr/bin/chromium'
    arguments = ['--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
                 '--disable-background-networking', '--disable-component-update', '--disable-sync',
                 '--no-first-run', '--window-size=800,600', '--force-device-scale-factor=%g' % scale,
                 '--lang=' + languages.split(',')[0], *extra_arguments]
    if os.geteuid() == 0:
        arguments.append('--no-sandbox')  # Chromium refuses root without it
    for argument in arguments:
        options.add_argument(argument)
    options.add_experimental_option('prefs', {'intl.accept_languages': languages})
    options.set_capability('goog:loggingPrefs', {'browser': 'ALL'})
    return options


class Chromium:
    """Headless Chromium through chromedriver, with a profile of its own."""

    def __init__(self, languages, scale, script, arguments):
        self.profile = tempfile.mkdtemp(prefix='circle-shooter-chromium-')
        options = chromium_options(languages, scale, arguments)
        options.add_argument('--user-data-dir=' + self.profile)
        self.driver = webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=options)
        self.driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {'source': script})

    def open(self, url):
        self.driver.get(url)

    def script(self, source, values):
        return self.driver.execute_script(source, *values)

    def press(self, key, held, control):
        keys = [Keys.CONTROL, key] if control else [key]
        actions = ActionChains(self.driver)
        for down in keys:
            actions.key_down(down)
        actions.pause(held)
        for up in reversed(keys):
            actions.key_up(up)
        actions.perform()

    def click(self, x, y):
        actions = ActionBuilder(self.driver)
        actions.pointer_action.move_to_location(x, y).click()
        actions.perform()

    def console(self):
        return [entry['message'] for entry in self.driver.get_log('browser')]

    def hide(self, seconds):
        game = self.driver.current_window_handle
        self.driver.switch_to.new_window('tab')
        time.sleep(seconds)
        self.driver.switch_to.window(game)

    def close(self):
        self.driver.quit()
        shutil.rmtree(self.profile, ignore_errors=True)


class Firefox:
    """Firefox ESR on a display of its own, through firefox_bridge.mjs: a JSON line of orders to
    it, a line of answer back. Keys go as WebDriver's characters, the values of Selenium's Keys."""

    def __init__(self, languages, scale, script, arguments):
        if arguments:
            raise ValueError("Chromium's arguments given to Firefox: %r" % (arguments,))
        bridge = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'firefox_bridge.mjs')
        self.bridge = subprocess.Popen(['node', bridge], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                       text=True, encoding='utf-8')
        self.order('start', languages=languages, scale=scale, script=script)

    def order(self, name, **details):
        self.bridge.stdin.write(json.dumps(dict(details, order=name)) + '\n')
        self.bridge.stdin.flush()
        line = self.bridge.stdout.readline()
        if not line:
            raise RuntimeError('the Firefox bridge ended before it answered ' + name)
        answer = json.loads(line)
        if 'error' in answer:
            raise RuntimeError('Firefox: ' + answer['error'])
        return answer['value']

    def open(self, url):
        self.order('open', url=url)

    def script(self, source, values):
        return self.order('script', source=source, values=list(values))

    def press(self, key, held, control):
        self.order('press', key=key, held=held, control=control)

    def click(self, x, y):
        self.order('click', x=x, y=y)

    def console(self):
        return self.order('console')

    def hide(self, seconds):
        self.order('hide', seconds=seconds)

    def close(self):
        try:
            self.order('close')
        finally:
            self.bridge.communicate(timeout=30)


BROWSERS = {'chromium': Chromium, 'firefox': Firefox}


class GamePage:
    """A fresh browser with the game's page open, in the browser languages given; `arguments` are
    Chromium's beyond the suite's own, and `device` the CDP commands (name, parameters) that make
    the device the page opens on."""

    def __init__(self, site, languages='en-US,en', scale=1, page='index.html', extra_script='', seed=None,
                 arguments=(), device=()):
        if seed is not None:
            # Every game on the page plays the waves of this seed.
            extra_script += 'window.circleShooterTestEnvironment = {CIRCLE_SHOOTER_SEED: %r};' % seed
        self.browser = BROWSERS[BROWSER](languages, scale, SEEING_SCRIPT + extra_script, arguments)
        for command, parameters in device:
            self.driver.execute_cdp_cmd(command, parameters)
        self.open(site, page)

    @property
    def driver(self):
        """Chromium's WebDriver, for what Chromium alone offers: its DevTools protocol."""
        return self.browser.driver

    def open(self, site, page='index.html'):
        """The page loaded anew in the same browser, as at a player's next visit."""
        self.browser.open(site.url + page)

    def close(self):
        self.browser.close()

    def script(self, source, *arguments):
        """Runs source as the body of a function of `arguments` in the page; what it returns, as
        JSON carries it."""
        return self.browser.script(source, arguments)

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

    def press(self, key, held=0.05, control=False):
        """A key pressed and released on the page as a player does, to whatever has the focus;
        with Control held around it if asked."""
        self.browser.press(key, held, control)

    def click(self, x, y):
        """A click of the left button at (x, y) of the field."""
        self.click_on('qtcanvas', x / FIELD_WIDTH, y / FIELD_HEIGHT)

    def click_on(self, element_id, across=0.5, down=0.5):
        """A click of the left button on the page's element, at the fractions of its size given."""
        left, top, width, height = self.script("""
            const r = document.getElementById(arguments[0]).getBoundingClientRect();
            return [r.left, r.top, r.width, r.height];""", element_id)
        self.browser.click(round(left + across * width), round(top + down * height))

    def hide_tab(self, seconds):
        """Another tab in front of the game's for a while, then the game's again."""
        self.browser.hide(seconds)

    def console(self):
        """What the page wrote to the console since last asked."""
        return self.browser.console()
