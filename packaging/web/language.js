// The page's language: the browser's languages handed to the game, and the page's own texts in
// the language the game chooses from them.

// The browser's languages, most wanted first. An old browser names only one, and one that names
// none is taken for an English one.
function browserLanguages() {
  if (navigator.languages && navigator.languages.length > 0) return navigator.languages;
  return [navigator.language || 'en'];
}

// The game's LANGUAGE, as a desktop's: en_GB:en:ru.
function gameLanguages() {
  return browserLanguages().map(tag => tag.replace('-', '_')).join(':');
}

// The game's choice: the first of the browser's languages that is Russian, the language the
// texts are written in, or has a catalogue (pageCatalogues, built from the game's ones), by its
// whole tag or by its language alone; Russian where none is.
function chosenLanguage() {
  for (const tag of browserLanguages()) {
    const whole = tag.toLowerCase();
    const language = whole.split('-')[0];
    if (language === 'ru') return 'ru';
    if (whole in pageCatalogues) return whole;
    if (language in pageCatalogues) return language;
  }
  return 'ru';
}

const pageLanguage = chosenLanguage();

// A text of the page in the page's language: its finished translation in the catalogue, else the
// Russian it is written in. lupdate reads these calls into the game's catalogues.
function qsTranslate(context, source) {
  const catalogue = pageCatalogues[pageLanguage] || {};
  return catalogue[context + '\u0004' + source] || source;
}

// The page's texts, written in Russian like all the game's texts; the title is the game window's.
const pageTexts = {
  title: qsTranslate('TForm1', 'Пародия на Гримпекс'),
  keys: qsTranslate('Page', 'WASD: движение · мышь: прицел · левая кнопка: огонь · ' +
                    'держать пробел: перезарядка · Escape, P: пауза · F1: помощь'),
  noWebGL: qsTranslate('Page', 'Игре нужен WebGL, а этот браузер его не даёт. Включите ' +
                       'аппаратное ускорение в настройках браузера или откройте игру в другом браузере.'),
  walk: qsTranslate('Page', 'движение'),
  reload: qsTranslate('Page', 'перезарядка'),
  pause: qsTranslate('Page', 'пауза'),
  help: qsTranslate('Page', 'помощь'),
  stopped: qsTranslate('Page', 'Игра остановилась'),
};

// The page in its language from the start: its title, its line and its controls' names.
document.documentElement.lang = pageLanguage;
document.title = pageTexts.title;
document.getElementById('keys').textContent = pageTexts.keys;
for (const control of document.querySelectorAll('[data-text]')) {
  control.setAttribute('aria-label', pageTexts[control.dataset.text]);
}
