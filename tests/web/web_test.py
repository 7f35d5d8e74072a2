"""The game's page played in a browser: the picture, walking, the mouse, the pause, both
boxes and the keys after them, the report's Yes and No with the page's end, a hidden tab, the
languages of the browser, a screen of double density, changes of the device pixel ratio, and the
site installed and kept offline."""
import os
import shutil
import tempfile
import time
import unittest
import urllib.request

from selenium.webdriver.common.keys import Keys

from game_page import BROWSER, GamePage, Site

SITE = os.environ.get('CIRCLE_SHOOTER_SITE', os.path.join(os.getcwd(), 'site'))
# A busy machine draws slowly in the browser's software renderer.
PATIENCE = 20
CATCH_PATIENCE = 30

# The waves the tests play: with QUICK_CATCH a player standing at the start is caught 2.8 s into
# every game; with LATE_CATCH only after 10 s (the seeds of tests/quick_catch.h), which leaves the
# tests of play the time a loaded machine needs.
QUICK_CATCH = '18350'
LATE_CATCH = '54865'

WHITE, BLACK, YELLOW = (255, 255, 255), (0, 0, 0), (255, 255, 0)
BOX_FACE = (239, 239, 239)  # the face of Qt's boxes, over the middle of the field
TITLE_BAR = (48, 140, 198)  # the face of their title bars


def yellow(pixel):
    return pixel[0] > 200 and pixel[1] > 200 and pixel[2] < 80


def rounds(field):
    """The yellow boxes of the rounds left, at the field's top left."""
    return sum(1 for i in range(12) if yellow(field.pixel(12 + 20 * i, 22)))


def shown(field):
    return rounds(field) > 0 or box_open(field)


def paused(field):
    """The pause text darkens hundreds of pixels of its place; the player crossing it, fewer;
    a box's texts there are no pause."""
    return field.dark(230, 180, 115, 35) >= 250 and not box_open(field)


def box_open(field):
    """A box over the middle of the field: thousands of pixels of its face, a grey the field never
    shows."""
    return field.count(200, 120, 200, 160, lambda pixel: pixel == BOX_FACE) >= 2000


def title_bar_icon(field):
    """The square at the left end of the open box's title bar, where its window's icon is."""
    rows = [y for y in range(0, 400) if field.count(0, y, 600, 1, lambda pixel: pixel == TITLE_BAR) >= 100]
    left = min(x for x in range(600) if field.pixel(x, rows[0]) == TITLE_BAR)
    return [field.pixel(x, y) for y in rows for x in range(left, left + len(rows))]


def player_place(field):
    """Where the player stands: the middle of the black pixels below the top row, which are the
    player's circle and barrel alone while nothing is fired."""
    places = [(x, y) for y in range(60, 400, 2) for x in range(0, 600, 2) if max(field.pixel(x, y)) < 60]
    return (sum(x for x, _ in places) / len(places), sum(y for _, y in places) / len(places))


def whole(field):
    """The field fills the canvas: its rounds at the top left, and little of it dark (a picture
    drawn into a corner leaves the rest dark)."""
    return rounds(field) == 12 and field.dark(0, 0, 600, 400) < 0.02 * 600 * 400


def player_x(field):
    return player_place(field)[0]


class SiteTest(unittest.TestCase):
    """A class of tests with the site served for it alone."""

    @classmethod
    def setUpClass(cls):
        cls.site = Site(SITE)

    @classmethod
    def tearDownClass(cls):
        cls.site.close()


class PageTest(SiteTest):
    languages = 'en-US,en'
    scale = 1
    seed = LATE_CATCH

    def setUp(self):
        self.page = GamePage(self.site, self.languages, self.scale, seed=self.seed)
        self.addCleanup(self.page.close)
        self.page.wait_for(shown, 'the first picture', PATIENCE)

    def hold(self, key, seconds):
        self.page.press(key, held=seconds)

    def wait_for(self, condition, what, patience=PATIENCE):
        return self.page.wait_for(condition, what, patience)

    def copied_box(self):
        """The open box as text, copied with Ctrl+C as on the desktop."""
        before = len(self.page.script('return window.copiedTexts'))
        self.page.press('c', control=True)
        deadline = time.monotonic() + PATIENCE
        while time.monotonic() < deadline:
            texts = self.page.script('return window.copiedTexts')
            if len(texts) > before:
                return texts[-1]
            time.sleep(0.05)
        self.fail('Ctrl+C copied nothing from the box')

    def ended(self):
        """The page shows the end of the game: its button for a new one."""
        return self.page.script("return document.getElementById('again').checkVisibility()")

    def set_pixel_ratio(self, ratio):
        """The device pixel ratio changed, as a browser's zoom or another screen changes it."""
        self.page.driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
            'width': 800, 'height': 600, 'deviceScaleFactor': ratio, 'mobile': False})

    def caught(self):
        """Stands still until a monster catches the player and the report opens."""
        return self.wait_for(box_open, 'the report after a catch', CATCH_PATIENCE)


class PlayTest(PageTest):
    def test_page_shows_the_field_at_its_size_with_title_icon_and_keys(self):
        page = self.page
        self.assertEqual(page.script('return document.title'), 'Circle Shooter')
        size = page.script("""const r = document.getElementById('qtcanvas').getBoundingClientRect();
                              return [r.width, r.height];""")
        self.assertEqual(size, [600, 400])
        self.assertIn('F1: help', page.script("return document.getElementById('keys').textContent"))
        self.assertEqual(page.script('return document.documentElement.lang'), 'en')
        self.assertFalse(page.script("return document.getElementById('touch').checkVisibility()"))
        icon = page.script("return document.querySelector('link[rel=icon]').href")
        with urllib.request.urlopen(icon) as answer:
            self.assertEqual(answer.headers.get_content_type(), 'image/svg+xml')
        self.assertEqual(page.console(), [])

    def test_walking_aiming_and_firing(self):
        start = player_x(self.page.field())
        self.hold('d', 0.3)
        walked = player_x(self.page.field())
        self.assertGreater(walked - start, 20, 'D did not walk the player to the right')
        self.page.click(500, 300)
        self.wait_for(lambda field: rounds(field) == 11, 'one round fewer after a click')

    def test_held_space_reloads_the_magazine(self):
        self.page.click(100, 100)
        self.wait_for(lambda field: rounds(field) == 11, 'one round fewer after a click')
        self.hold(Keys.SPACE, 1.8)
        self.wait_for(lambda field: rounds(field) == 12, 'a full magazine after Space was held')

    def test_p_pauses_and_resumes(self):
        self.page.press('p')
        paused_field = self.wait_for(paused, 'the pause after P')
        time.sleep(0.5)
        self.assertEqual(self.page.field().rgba, paused_field.rgba, 'the paused game went on')
        self.page.press('p')
        self.wait_for(lambda field: not paused(field), 'the game going on after P again')

    def test_help_box_keeps_the_pause_and_the_keys_work_after_it(self):
        self.page.press(Keys.F1)
        icon = title_bar_icon(self.wait_for(box_open, 'the help box after F1'))
        # The game's icon has a red monster; Qt's logo, which stands where a window has none, is green.
        self.assertTrue(any(pixel[0] > 150 and max(pixel[1:]) < 90 for pixel in icon), 'no game icon')
        self.assertFalse(any(pixel[1] > pixel[0] + 60 and pixel[1] > pixel[2] + 40 for pixel in icon),
                         "Qt's logo in the title bar")
        self.assertIn('WASD', self.copied_box())
        self.page.press(Keys.ENTER)
        self.wait_for(lambda field: paused(field) and not box_open(field), 'the pause after the help box')
        self.page.press('p')  # no click on the page in between
        self.wait_for(lambda field: not paused(field), 'P reaching the game after the help box')
        self.assertEqual(self.page.console(), [])

    def test_a_click_beside_the_help_box_leaves_it_the_keyboard(self):
        for key in (Keys.ENTER, Keys.ESCAPE):
            self.page.press(Keys.F1)
            self.wait_for(box_open, 'the help box after F1')
            self.page.click(40, 360)  # on the field, beside the box
            self.page.press(key)
            self.wait_for(lambda field: not box_open(field), 'the help box closed by a key after a click')

    def test_a_hidden_tab_pauses_the_game(self):
        self.page.hide_tab(0.5)
        self.wait_for(paused, 'the pause after the tab was hidden')
        self.page.press('p')
        self.wait_for(lambda field: not paused(field), 'P reaching the game after the tab came back')


class ReportTest(PageTest):
    seed = QUICK_CATCH

    def test_yes_starts_a_new_game_and_no_ends_it_on_the_page(self):
        page = self.page
        self.caught()
        report = self.copied_box()
        self.assertIn('You have been eaten!', report)
        self.assertIn('Start again?', report)
        self.assertIn('Yes   No', report)
        page.press('y')
        self.wait_for(lambda field: not box_open(field) and rounds(field) == 12, 'a new game after Y')
        page.press('p')  # keys reach the game after the report without a click
        self.wait_for(paused, 'P pausing the new game')
        page.press('p')
        self.caught()
        page.press('n')
        self.wait_for(lambda field: not box_open(field) and self.ended(), 'the end after N')
        self.assertEqual(page.script("return document.getElementById('keys').textContent"),
                         'The game is over.')
        self.assertEqual(page.script("return document.getElementById('again').textContent"), 'New game')
        last = page.field()
        page.press('p')
        time.sleep(1.0)
        self.assertEqual(page.field().rgba, last.rgba, 'the game went on after its end')
        if BROWSER == 'chromium':  # the ratio changes through Chromium's DevTools protocol
            for ratio in (2, 1, 1.25, 3, 0.5):
                self.set_pixel_ratio(ratio)
                time.sleep(0.5)
                self.assertEqual(page.field().rgba, last.rgba, 'the last picture lost at a ratio of %g' % ratio)
        self.assertEqual(page.console(), [])
        page.click_on('again')  # a new page with a new game
        self.wait_for(lambda field: rounds(field) == 12 and not box_open(field), 'a new game on a new page')
        self.assertFalse(self.ended())

    def test_a_click_beside_the_report_leaves_it_the_keyboard(self):
        self.caught()
        self.page.click(40, 360)  # on the field, beside the box
        self.page.press('y')
        self.wait_for(lambda field: not box_open(field) and rounds(field) == 12, 'a new game after Y')


class PixelRatioTest(PageTest):
    """The picture follows each change of the device pixel ratio in play, at the new resolution,
    and a box opened then is drawn over the field, not into a corner of it."""

    def canvas_sizes(self):
        return self.page.script(
            "return [...document.querySelectorAll('#field canvas')].map(c => [c.width, c.height])")

    def test_the_picture_and_a_box_follow_each_change_of_the_ratio(self):
        for ratios in ((2, 1), (1.25, 1), (3, 0.5)):
            for ratio in ratios:
                self.set_pixel_ratio(ratio)
                size = [round(600 * ratio), round(400 * ratio)]
                after = 'after the ratios %s, at %g' % (ratios, ratio)
                self.wait_for(lambda field: whole(field) and self.canvas_sizes() == [size, size],
                              'the whole field at %s device pixels %s' % (size, after))
            self.page.press(Keys.F1)
            self.wait_for(box_open, 'the help box over the field ' + after)
            self.page.press(Keys.ENTER)
            self.page.press('p')
            self.wait_for(lambda field: whole(field) and not paused(field), 'play again ' + after)


class RussianTest(PageTest):
    languages = 'ru-RU,ru,en'
    seed = QUICK_CATCH

    def test_russian_texts_and_buttons_and_the_end_in_russian(self):
        page = self.page
        self.assertEqual(page.script('return document.title'), 'Пародия на Гримпекс')
        self.assertEqual(page.script('return document.documentElement.lang'), 'ru')
        self.assertIn('F1: помощь', page.script("return document.getElementById('keys').textContent"))
        report = (self.caught(), self.copied_box())[1]
        self.assertIn('Вас заели!', report)
        self.assertIn('Да   Нет', report)
        page.press('н')  # the Cyrillic letter of «Нет» answers as N does
        self.wait_for(lambda field: not box_open(field), 'the end after Н')
        self.assertEqual(page.script("return document.getElementById('keys').textContent"),
                         'Игра окончена.')
        self.assertEqual(page.script("return document.getElementById('again').textContent"), 'Новая игра')


class LaterLanguageTest(PageTest):
    """The first of the browser's languages with a catalogue counts, as on the desktop."""
    languages = 'sv-SE,sv,en-GB,ru'

    def test_english_after_a_language_without_catalogue(self):
        self.assertEqual(self.page.script('return document.title'), 'Circle Shooter')


class OtherLanguagesTest(PageTest):
    """A browser whose languages have no catalogue: Russian texts, Qt's own buttons; and the
    picture drawn at the screen's full resolution on a screen of double density."""
    languages = 'sv-SE,sv,el'
    scale = 2

    def test_russian_texts_with_qts_own_buttons_drawn_sharp(self):
        page = self.page
        self.assertEqual(page.script('return document.title'), 'Пародия на Гримпекс')
        self.assertIn('F1: помощь', page.script("return document.getElementById('keys').textContent"))
        self.assertEqual(page.script("""const c = document.getElementById('qtcanvas');
                                        return [c.width, c.height];"""), [1200, 800])
        # Across the rounds' boxes at full resolution only their own colours: nothing blurred.
        row = page.field(scale=2).row(44, 0, 240)
        self.assertLessEqual(set(row), {WHITE, BLACK, YELLOW})
        self.assertIn(YELLOW, row)
        page.press(Keys.F1)
        self.wait_for(box_open, 'the help box after F1')
        help_box = self.copied_box()
        self.assertIn('Круглые монстры', help_box)
        self.assertIn('OK', help_box)


class OfflineTest(PageTest):
    """The site as an app: installable, played again with its server gone, and a new version of
    it taken at the next visit. The site is a copy of its own, which the test changes."""

    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.mkdtemp(prefix='circle-shooter-site-')
        shutil.copytree(SITE, cls.folder, dirs_exist_ok=True)
        cls.site = Site(cls.folder)

    @classmethod
    def tearDownClass(cls):
        cls.site.close()
        shutil.rmtree(cls.folder, ignore_errors=True)

    def visit_again(self):
        self.page.open(self.site)
        self.wait_for(shown, 'the first picture at the next visit')

    def new_version_shown(self):
        return self.page.script("return document.getElementById('new-version') !== null")

    @unittest.skipUnless(BROWSER == 'chromium', "asks Chromium's DevTools protocol")
    def test_installable(self):
        self.assertEqual(self.page.driver.execute_cdp_cmd('Page.getInstallabilityErrors', {}),
                         {'installabilityErrors': []})

    def test_plays_offline_and_takes_a_new_version_at_the_next_visit(self):
        page = self.page
        deadline = time.monotonic() + PATIENCE
        while not page.script('return navigator.serviceWorker.controller !== null'):
            if time.monotonic() > deadline:
                self.fail('no worker keeps the site')
            time.sleep(0.1)
        port = self.site.server.server_port
        self.site.close()
        self.visit_again()
        page.press('p')
        self.wait_for(paused, 'P pausing the game played offline')

        index = os.path.join(self.folder, 'index.html')
        with open(index, encoding='utf-8') as page_file:
            text = page_file.read()
        with open(index, 'w', encoding='utf-8') as page_file:
            page_file.write(text.replace('</body>', '<p id="new-version"></p></body>'))
        type(self).site = Site(self.folder, port)  # the same origin, as the player's host
        self.visit_again()
        self.assertTrue(self.new_version_shown(), 'the old page shown at the next visit')
        self.assertEqual(page.console(), [])


if __name__ == '__main__':
    unittest.main()
