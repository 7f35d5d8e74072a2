"""The game's page played by touch, in Chromium's touch emulation: the pad, aiming and firing, the
buttons, the boxes answered by touch, and the field fitted whole to a phone either way up."""
import math
import time
import unittest

from selenium.webdriver.common.action_chains import ActionChains

from game_page import FIELD_HEIGHT, FIELD_WIDTH, GamePage
from touch_page import Fingers, screen_pixels, touch_device
from web_test import (BOX_FACE, CATCH_PATIENCE, LATE_CATCH, PATIENCE, QUICK_CATCH, WHITE, YELLOW, SiteTest,
                      box_open, paused, player_place, rounds, shown)



def box_buttons(field):
    """The open box's buttons, left to right, as points inside them: the lowest row of the box
    that crosses long runs of the buttons' light gradient, which neither the box's face nor the
    field nor a text shows."""
    def face(pixel):
        return min(pixel) > 200 and pixel not in (WHITE, BOX_FACE)
    for y in range(395, 0, -1):
        runs, start = [], None
        for x in range(601):
            if x < 600 and face(field.pixel(x, y)):
                start = x if start is None else start
            elif start is not None:
                if x - start >= 40:
                    runs.append((start + x) // 2)
                start = None
        if runs:
            return [(x, y - 4) for x in runs]
    raise AssertionError('no buttons in the box')


def barrel_sides(field, player):
    """The sides of the player's middle, -1 left and 1 right, where the barrel is: its black
    pixels within the player's circle, which has nothing else inside."""
    x0, y0 = player
    inside = [(x, y) for y in range(int(y0) - 10, int(y0) + 11) for x in range(int(x0) - 10, int(x0) + 11)
              if math.hypot(x - x0, y - y0) < 10 and abs(x - x0) > 2]
    return {1 if x > x0 else -1 for x, y in inside if max(field.pixel(x, y)) < 100}


class TouchTest(SiteTest):
    """A phone held on its side: the field scaled down to its height, the controls over the
    field's lower corners."""
    seed = LATE_CATCH

    def setUp(self):
        self.page = GamePage(self.site, seed=self.seed, device=touch_device(640, 360))
        self.addCleanup(self.page.close)
        self.fingers = Fingers(self.page)
        self.wait_for(shown, 'the first picture')

    def wait_for(self, condition, what, patience=PATIENCE):
        return self.page.wait_for(condition, what, patience)

    def control(self, name):
        """The middle of the control the page names so, as a screen reader finds it."""
        return self.fingers.centre('[aria-label="%s"]' % name)

    def tap_field(self, x, y, finger=0):
        self.fingers.tap(*self.fingers.on_field(x, y), finger)

    def tap_button(self, index):
        """Taps the open box's button, counted from the left."""
        self.tap_field(*box_buttons(self.page.field())[index])


class PlayTest(TouchTest):
    def test_the_pad_walks_in_the_eight_directions_of_the_keys(self):
        pad_x, pad_y = self.control('walk')
        # Near the pad's rim in each direction: which way across and down the player goes.
        for direction, (across, down) in {'east': (1, 0), 'north-west': (-1, -1), 'south': (0, 1)}.items():
            with self.subTest(direction):
                before = player_place(self.page.field())
                reach = 45 / math.hypot(across, down)
                self.fingers.hold(pad_x + reach * across, pad_y + reach * down, 0.3)
                time.sleep(0.1)
                after = player_place(self.page.field())
                for axis, wanted in enumerate((across, down)):
                    moved = after[axis] - before[axis]
                    if wanted == 0:
                        self.assertLess(abs(moved), 8, 'the player strayed off the line')
                    else:
                        self.assertGreater(moved * wanted, 20, 'the player did not walk that way')

    def test_a_touch_aims_and_fires_with_the_other_hand_on_the_pad_and_reload_refills(self):
        fingers = self.fingers
        player = player_place(self.page.field())
        fingers.down(*self.control('walk'), finger=0)  # the middle of the pad: standing
        for shot, (side, aim_x) in enumerate([(1, 560), (-1, 40)], start=1):
            self.tap_field(aim_x, 150, finger=1)  # above the controls
            field = self.wait_for(lambda field: rounds(field) == 12 - shot, 'a round fewer after a touch')
            self.assertEqual(barrel_sides(field, player), {side}, 'the barrel does not point at the touch')
        fingers.up(finger=0)
        reload_button = self.control('reload')
        fingers.down(*reload_button)
        time.sleep(1.0)
        self.assertLess(rounds(self.page.field()), 12, 'the magazine was full before the reload was')
        time.sleep(0.8)
        fingers.up()
        self.wait_for(lambda field: rounds(field) == 12, 'a full magazine after reload was held')

    def test_pause_and_help_buttons_and_the_help_answered_by_touch(self):
        self.fingers.tap(*self.control('pause'))
        self.wait_for(paused, 'the pause after its button')
        self.fingers.tap(*self.control('pause'))
        self.wait_for(lambda field: not paused(field), 'the game going on after the button again')
        self.fingers.tap(*self.control('help'))
        self.wait_for(box_open, 'the help box after its button')
        self.tap_button(0)  # OK
        self.wait_for(lambda field: paused(field) and not box_open(field), 'the pause after OK')
        self.fingers.tap(*self.control('pause'))
        self.wait_for(lambda field: not paused(field), 'the game going on after the help box')
        self.assertEqual(self.page.console(), [])


class ReportTest(TouchTest):
    seed = QUICK_CATCH

    def test_the_report_answered_yes_and_no_by_touch(self):
        self.wait_for(box_open, 'the report after a catch', CATCH_PATIENCE)
        self.tap_button(0)  # Yes
        self.wait_for(lambda field: not box_open(field) and rounds(field) == 12, 'a new game after Yes')
        self.wait_for(box_open, 'the report after the next catch', CATCH_PATIENCE)
        self.tap_button(1)  # No
        again = self.page.script("return document.getElementById('again')")
        self.wait_for(lambda field: not box_open(field) and again.is_displayed(), 'the end after No')


class FitTest(SiteTest):
    """The whole field on a phone held either way up, and in a desktop window narrower than the
    field: scaled down to the room there is, at 3:2, with the game's own pixels; the controls
    beside it on the screen where touch is used, and nowhere else."""
    screens = [  # width, height, and whether the screen is touched
        (360, 640, True),
        (640, 360, True),
        (480, 700, False),
    ]

    def test_the_whole_field_fits_the_screen(self):
        for width, height, touched in self.screens:
            with self.subTest(width=width, height=height):
                device = touch_device(width, height) if touched else [(
                    'Emulation.setDeviceMetricsOverride',
                    {'width': width, 'height': height, 'deviceScaleFactor': 1, 'mobile': False})]
                page = GamePage(self.site, seed=LATE_CATCH, device=device)
                try:
                    page.wait_for(shown, 'the first picture', PATIENCE)
                    self.check_fit(page, width, height, touched)
                    if not touched:
                        self.check_mouse_aims(page)
                finally:
                    page.close()

    def check_fit(self, page, width, height, touched):
        fingers = Fingers(page)

        def on_the_screen(selector):
            left, top, shown_width, shown_height = fingers.box(selector)
            return left >= 0 and top >= 0 and left + shown_width <= width and top + shown_height <= height

        _, _, shown_width, shown_height = fingers.box('#field')
        self.assertAlmostEqual(shown_width, min(width, height * 3 / 2), delta=1)
        self.assertAlmostEqual(shown_width / shown_height, 3 / 2, delta=0.01)
        self.assertTrue(on_the_screen('#field'), 'the field is not on the screen whole')
        # Qt's screen, and so the game's window, keeps the field's own size.
        self.assertEqual(page.script("const c = document.getElementById('qtcanvas'); return [c.width, c.height];"),
                         [FIELD_WIDTH, FIELD_HEIGHT])
        # The picture fills the field: a round at the top left, the white of the bottom right corner.
        places = [fingers.on_field(12, 22), fingers.on_field(596, 396)]
        self.assertEqual(screen_pixels(page, places), [YELLOW, WHITE])
        for name in ['walk', 'reload', 'pause', 'help']:
            selector = '[aria-label="%s"]' % name
            self.assertEqual(page.driver.find_element('css selector', selector).is_displayed(), touched, name)
            if touched:
                self.assertTrue(on_the_screen(selector), '%s is off the screen' % name)

    def check_mouse_aims(self, page):
        """The mouse aims in the scaled field at the game's pixel under it: just right of the
        player, then just left, where a point not scaled back would fall on the other side."""
        player = player_place(page.field())
        scale = Fingers(page).box('#field')[2] / FIELD_WIDTH
        for side in (1, -1):
            ActionChains(page.driver).move_to_element_with_offset(
                page.driver.find_element('id', 'field'), (player[0] + 40 * side - FIELD_WIDTH / 2) * scale,
                (player[1] - FIELD_HEIGHT / 2) * scale).perform()
            page.wait_for(lambda field: barrel_sides(field, player) == {side}, 'the barrel toward the mouse',
                          PATIENCE)

if __name__ == '__main__':
    unittest.main()
