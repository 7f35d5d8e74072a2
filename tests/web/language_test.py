"""The page's own texts in the player's language where the game cannot start: a browser without
WebGL; and a browser that names its languages the old way, or not at all."""
import unittest

from game_page import GamePage
from web_test import PATIENCE, SiteTest, shown

KEYS = "return document.getElementById('keys').textContent"


class PageLanguageTest(SiteTest):
    def open(self, **settings):
        page = GamePage(self.site, **settings)
        self.addCleanup(page.close)
        return page


class NoWebGLTest(PageLanguageTest):
    def test_the_page_says_what_the_game_needs_in_the_players_language(self):
        for languages, says in [('ru-RU,ru', 'Игре нужен WebGL'), ('en-GB,en', 'The game needs WebGL')]:
            with self.subTest(languages):
                page = self.open(languages=languages, arguments=['--disable-webgl'])
                self.assertTrue(page.script(KEYS).startswith(says), page.script(KEYS))
                self.assertEqual(page.script('return document.documentElement.lang'), languages[:2])


class OldLanguagesTest(PageLanguageTest):
    """navigator.languages undefined: navigator.language counts, and without it English."""

    def test_the_game_starts_in_the_language_the_browser_still_names(self):
        unnamed = "Object.defineProperty(Navigator.prototype, '%s', {get: () => undefined});"
        for extra_script, title, line in [
                (unnamed % 'languages', 'Пародия на Гримпекс', 'WASD: движение'),
                (unnamed % 'languages' + unnamed % 'language', 'Circle Shooter', 'WASD: walk')]:
            with self.subTest(extra_script):
                page = self.open(languages='ru-RU,ru', extra_script=extra_script)
                page.wait_for(shown, 'the first picture', PATIENCE)
                self.assertEqual(page.script('return document.title'), title)
                self.assertTrue(page.script(KEYS).startswith(line), page.script(KEYS))
                self.assertEqual(page.console(), [])


if __name__ == '__main__':
    unittest.main()
