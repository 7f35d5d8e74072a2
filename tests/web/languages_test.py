"""The page in browsers of other languages: the title, the keys line, the help box, the report and
the buttons in the browser's language, a Latin-script one and a CJK one."""
import unittest

from selenium.webdriver.common.keys import Keys

from web_test import PageTest, QUICK_CATCH, box_open

# Each browser's languages, and what its page shows: the title, the line of keys under the field,
# a line of the help box, the report's first and last lines and its buttons, as Ctrl+C copies them.
BROWSERS = {
    'German': dict(languages='de-DE,de,en', title='Circle Shooter',
                   keys='WASD: laufen · Maus: zielen · linke Taste: schießen · '
                        'Leertaste halten: nachladen · Escape, P: Pause · F1: Hilfe',
                   help='Runde Monster kommen in Wellen', ok='OK',
                   report=('Du wurdest gefressen!', 'Noch einmal spielen?'), buttons='Ja   Nein'),
    'Japanese': dict(languages='ja-JP,ja,en', title='サークルシューター',
                     keys='WASD：移動 · マウス：照準 · 左ボタン：射撃 · スペースを長押し：リロード · '
                          'Escape、P：ポーズ · F1：ヘルプ',
                     help='丸いモンスターがフィールドの端から', ok='OK',
                     report=('食べられてしまいました！', 'もう一度プレイしますか？'),
                     buttons='はい(Y)   いいえ(N)'),
}


class BrowserLanguageTest(PageTest):
    """One browser of the table; the classes below name which."""
    browser = None
    seed = QUICK_CATCH

    def setUp(self):
        self.expected = BROWSERS[self.browser]
        self.languages = self.expected['languages']
        super().setUp()

    def test_title_keys_help_and_report_in_the_browsers_language(self):
        page, expected = self.page, self.expected
        self.assertEqual(page.script('return document.title'), expected['title'])
        self.assertEqual(page.script("return document.getElementById('keys').textContent"),
                         expected['keys'])
        page.press(Keys.F1)
        self.wait_for(box_open, 'the help box after F1')
        help_box = self.copied_box()
        self.assertIn(expected['help'], help_box)
        self.assertIn(expected['ok'], help_box)
        page.press(Keys.ENTER)
        page.press('p')
        report = (self.caught(), self.copied_box())[1]
        for line in expected['report']:
            self.assertIn(line, report)
        self.assertIn(expected['buttons'], report)
        self.assertEqual(page.console(), [])


class GermanTest(BrowserLanguageTest):
    browser = 'German'


class JapaneseTest(BrowserLanguageTest):
    browser = 'Japanese'


if __name__ == '__main__':
    unittest.main()
