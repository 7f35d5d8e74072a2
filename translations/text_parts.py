"""What the web page builds in and the Windows packages carry of the texts, made at build time:
Qt's catalogue of each of the game's languages cut to the boxes' buttons, and the characters of
the game's catalogues and of those buttons, the ideographs, kana and Hangul apart from the rest,
for the two fonts' parts (cmake/text-parts.cmake).

Usage: text_parts.py LCONVERT QT_FOLDER DEJAVU_SANS WENQUANYI OUT_FOLDER GAME_CATALOGUE.ts...
Writes OUT_FOLDER/translations/qtbase_<language>.qm, OUT_FOLDER/characters.txt and
OUT_FOLDER/cjk-characters.txt, and fails where a character has no glyph in its font, so that
the page never shows an empty box for one."""
import os
import subprocess
import sys
import tempfile
import unicodedata
import xml.etree.ElementTree as ET

from fontTools.ttLib import TTFont

# Qt's own texts that the boxes show: their buttons, by context and source.
BOX_BUTTONS = {'QPlatformTheme': {'&Yes', '&No', 'OK'}}
# From the CJK Radicals on: the scripts of Chinese, Japanese and Korean, with their full-width
# punctuation, which WenQuanYi Micro Hei draws and DejaVu Sans has not.
FIRST_CJK = 0x2E80


def texts(tree):
    """Every text of a catalogue, the source's and the translation's with all its plural forms."""
    for element in tree.iter():
        if element.tag in ('source', 'translation'):
            yield ''.join(element.itertext())


def qt_buttons(lconvert, qt_catalogue, language, out_folder):
    """Qt's catalogue cut to the buttons, written as a catalogue of its own; its tree."""
    with tempfile.TemporaryDirectory() as scratch:
        whole = os.path.join(scratch, 'whole.ts')
        subprocess.run([lconvert, '-i', qt_catalogue, '-o', whole], check=True)
        tree = ET.parse(whole)
        root = tree.getroot()
        for context in list(root.findall('context')):
            shown = BOX_BUTTONS.get(context.findtext('name'), set())
            for message in list(context.findall('message')):
                if message.findtext('source') not in shown:
                    context.remove(message)
            if not context.findall('message'):
                root.remove(context)
        buttons = os.path.join(scratch, 'buttons.ts')
        tree.write(buttons, encoding='utf-8', xml_declaration=True)
        subprocess.run([lconvert, '-i', buttons, '-o',
                        os.path.join(out_folder, 'translations', 'qtbase_%s.qm' % language)], check=True)
    return tree


def write_characters(path, characters, font):
    """The characters, one file for the font's part; those the font lacks are named."""
    with open(path, 'w', encoding='utf-8') as out:
        out.write(''.join(characters))
    glyphs = TTFont(font, fontNumber=0).getBestCmap()
    # Joiners, such as Persian's, shape the letters beside them and are no glyphs of their own.
    return [c for c in characters if ord(c) not in glyphs and unicodedata.category(c) != 'Cf']


def main():
    lconvert, qt_folder, dejavu_sans, wenquanyi, out_folder = sys.argv[1:6]
    os.makedirs(os.path.join(out_folder, 'translations'), exist_ok=True)
    characters = set()
    for game_catalogue in sys.argv[6:]:
        tree = ET.parse(game_catalogue)
        characters.update(*texts(tree))
        language = tree.getroot().get('language')
        qt_catalogue = os.path.join(qt_folder, 'qtbase_%s.qm' % language)
        if os.path.exists(qt_catalogue):
            characters.update(*texts(qt_buttons(lconvert, qt_catalogue, language, out_folder)))
    drawn = sorted(c for c in characters if c >= ' ')
    missing = write_characters(os.path.join(out_folder, 'characters.txt'),
                               [c for c in drawn if ord(c) < FIRST_CJK], dejavu_sans)
    missing += write_characters(os.path.join(out_folder, 'cjk-characters.txt'),
                                [c for c in drawn if ord(c) >= FIRST_CJK], wenquanyi)
    if missing:
        sys.exit('text_parts.py: no glyph for %s' % ' '.join('U+%04X' % ord(c) for c in missing))


if __name__ == '__main__':
    main()
