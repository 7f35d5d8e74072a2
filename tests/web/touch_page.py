"""The game's page on a device with a touch screen, through Chromium's touch emulation over CDP:
the device to open the page on, and fingers on its screen."""
import time

from game_page import FIELD_HEIGHT, FIELD_WIDTH


def touch_device(width, height):
    """The CDP commands that make a phone or a tablet of width × height CSS pixels: its viewport,
    as a mobile browser lays pages out, and its touch screen."""
    return [('Emulation.setDeviceMetricsOverride',
             {'width': width, 'height': height, 'deviceScaleFactor': 1, 'mobile': True}),
            ('Emulation.setTouchEmulationEnabled', {'enabled': True, 'maxTouchPoints': 5})]


class Fingers:
    """Fingers on the page's screen, each by a number of its own, at CSS pixels of the viewport."""

    def __init__(self, page):
        self.page = page
        self.touching = {}

    def _send(self, kind, fingers):
        points = [{'x': x, 'y': y, 'id': finger} for finger, (x, y) in fingers.items()]
        self.page.driver.execute_cdp_cmd('Input.dispatchTouchEvent', {'type': kind, 'touchPoints': points})

    def down(self, x, y, finger=0):
        """A finger put down; CDP takes the fingers on the screen with it."""
        self.touching[finger] = (x, y)
        self._send('touchStart', self.touching)

    def up(self, finger=0):
        """A finger lifted, the others staying where they are: CDP takes the fingers it lifts."""
        self._send('touchEnd', {finger: self.touching.pop(finger)})

    def tap(self, x, y, finger=0):
        self.down(x, y, finger)
        self.up(finger)

    def hold(self, x, y, seconds, finger=0):
        self.down(x, y, finger)
        time.sleep(seconds)
        self.up(finger)

    def box(self, selector):
        """The page's element as its box on the screen: left, top, width, height."""
        return self.page.script("""const box = document.querySelector(arguments[0]).getBoundingClientRect();
                                   return [box.left, box.top, box.width, box.height];""", selector)

    def centre(self, selector):
        left, top, width, height = self.box(selector)
        return left + width / 2, top + height / 2

    def on_field(self, x, y):
        """Where the field's pixel (x, y) is on the screen, however the page scales the field."""
        left, top, width, height = self.box('#field')
        return left + x * width / FIELD_WIDTH, top + y * height / FIELD_HEIGHT


def screen_pixels(page, points):
    """The colours the screen shows at the viewport's points (x, y), from a screenshot."""
    shot = page.driver.execute_cdp_cmd('Page.captureScreenshot', {'format': 'png'})['data']
    return [tuple(rgb) for rgb in page.driver.execute_async_script("""
        const [shot, points, done] = arguments;
        const image = new Image();
        image.onload = () => {
          const copy = document.createElement('canvas');
          copy.width = image.width; copy.height = image.height;
          const context = copy.getContext('2d');
          context.drawImage(image, 0, 0);
          done(points.map(([x, y]) => Array.from(context.getImageData(x, y, 1, 1).data.slice(0, 3))));
        };
        image.src = 'data:image/png;base64,' + shot;""", shot, [[int(x), int(y)] for x, y in points])]
