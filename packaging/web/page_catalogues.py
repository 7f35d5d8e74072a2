#!/usr/bin/env python3
"""Writes the page's texts in each language of the game's catalogues as a script for the page:
pageCatalogues, by language ("en", "pt-br"), maps a text's context and Russian source, joined by
U+0004, to its finished translation. Usage: page_catalogues.py OUTPUT CONTEXT,... CATALOGUE.ts..."""
import json
import os
import sys
import xml.etree.ElementTree as ElementTree


def translations(catalogue, contexts):
    found = {}
    for context in ElementTree.parse(catalogue).getroot().iter('context'):
        name = context.findtext('name')
        if name not in contexts:
            continue
        for message in context.iter('message'):
            translation = message.find('translation')
            if translation is None or translation.get('type') or not translation.text:
                continue  # an unfinished, vanished or obsolete text stays Russian, as in the game
            found[name + '\u0004' + message.findtext('source')] = translation.text
    return found


def language(catalogue):
    """A catalogue's language by its file's name, circle-shooter_pt_BR.ts: "pt-br"."""
    stem = os.path.splitext(os.path.basename(catalogue))[0]
    return stem.split('_', 1)[1].replace('_', '-').lower()


def main(output, contexts, *catalogues):
    table = {language(catalogue): translations(catalogue, contexts.split(','))
             for catalogue in catalogues}
    with open(output, 'w', encoding='utf-8') as script:
        script.write('// The page\'s texts from the game\'s catalogues, written by page_catalogues.py.\n')
        script.write('const pageCatalogues = %s;\n' % json.dumps(table, ensure_ascii=False, indent=1, sort_keys=True))


if __name__ == '__main__':
    main(*sys.argv[1:])
