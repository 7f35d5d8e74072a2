// Every catalogue of the game's texts complete as built into the program, and every character of
// every one of them, and of Qt's buttons in its language, in the fonts the boxes draw with.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLibraryInfo>
#include <QTranslator>
#include <QXmlStreamReader>
#include <set>
#include <string>
#include <vector>

#include "platform/desktop/translations.h"

namespace {

// A message of a catalogue's source: its context, its Russian words, and whether it counts.
struct TMessage {
    QString context, source;
    bool numerus = false;
};

// A catalogue source in translations/, as lupdate writes it.
struct TCatalogueSource {
    QString language;
    std::vector<TMessage> messages;
    bool unfinished = false;  // any message not finished, or left over from an old text
};

// The text of the source element the reader is at, where lupdate writes a CR as <byte value="xd"/>.
QString ElementText(QXmlStreamReader& xml) {
    QString text;
    while (xml.readNext() != QXmlStreamReader::EndElement || xml.name() != u"source") {
        if (xml.isCharacters()) text += xml.text();
        if (xml.isStartElement() && xml.name() == u"byte") {
            const QStringView value = xml.attributes().value("value");  // "xd", or decimal
            text += QChar(value.startsWith(u'x') ? value.mid(1).toUInt(nullptr, 16) : value.toUInt());
        }
        if (xml.hasError()) break;
    }
    return text;
}

TCatalogueSource ReadSource(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    TCatalogueSource catalogue;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == u"TS") catalogue.language = xml.attributes().value("language").toString();
        if (xml.name() == u"name") context = xml.readElementText();
        if (xml.name() == u"message") {
            catalogue.messages.push_back({context, {}, xml.attributes().value("numerus") == u"yes"});
        }
        if (xml.name() == u"source") {
            catalogue.messages.back().source = ElementText(xml);
        }
        if (xml.name() == u"translation" && !xml.attributes().value("type").isEmpty()) {
            catalogue.unfinished = true;
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return catalogue;
}

// The catalogues of the game's texts; the Russian one words only Qt's texts.
std::vector<TCatalogueSource> TextCatalogues() {
    std::vector<TCatalogueSource> catalogues;
    const QDir folder(QStringLiteral(CATALOGUE_SOURCES));
    for (const QString& name : folder.entryList({QStringLiteral("circle-shooter_*.ts")})) {
        TCatalogueSource catalogue = ReadSource(folder.filePath(name));
        if (catalogue.language != u"ru") catalogues.push_back(std::move(catalogue));
    }
    return catalogues;
}

// Enough counts to meet every plural form of every language: Arabic's last begins at 100.
constexpr int HighestCount = 1000;

// The built catalogue's wordings of a message: one, or one for every count.
std::vector<QString> Wordings(const QTranslator& built, const TMessage& message) {
    const QByteArray context = message.context.toUtf8(), source = message.source.toUtf8();
    if (!message.numerus) return {built.translate(context, source)};
    std::vector<QString> wordings;
    for (int n = 0; n <= HighestCount; ++n) wordings.push_back(built.translate(context, source, nullptr, n));
    return wordings;
}

QStringList Lines(const QString& text) { return text.split(QStringLiteral("\r\n")); }

// A line of the help box's keys block names its keys as the keyboard does, in every language;
// its heading stays framed.
void ExpectKeysBlockKept(const QString& source, const QString& wording) {
    const QStringList sourceLines = Lines(source), lines = Lines(wording);
    ASSERT_EQ(lines.size(), sourceLines.size()) << "the help box's lines";
    for (qsizetype i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(lines[i].toStdString());
        EXPECT_EQ(lines[i].isEmpty(), sourceLines[i].isEmpty());
        for (const QString& keys : {QStringLiteral("WASD -"), QStringLiteral("Escape,P-")}) {
            if (sourceLines[i].startsWith(keys)) {
                EXPECT_TRUE(lines[i].startsWith(keys));
            }
        }
        if (sourceLines[i].startsWith(QStringLiteral("====="))) {
            EXPECT_TRUE(lines[i].startsWith(QStringLiteral("=====")) && lines[i].endsWith(QStringLiteral("=====")));
        }
    }
}

TEST(Catalogues, EveryOneIsCompleteAndKeepsItsPlaceholdersAndLines) {
    const std::vector<TCatalogueSource> catalogues = TextCatalogues();
    EXPECT_GE(catalogues.size(), 28U);
    for (const TCatalogueSource& catalogue : catalogues) {
        SCOPED_TRACE(catalogue.language.toStdString());
        EXPECT_FALSE(catalogue.unfinished) << "a message is unfinished or left over";
        QTranslator built;
        ASSERT_TRUE(built.load(QStringLiteral("circle-shooter_") + catalogue.language, BuiltInCatalogues))
            << "not built into the program";
        EXPECT_FALSE(catalogue.messages.empty());
        for (const TMessage& message : catalogue.messages) {
            SCOPED_TRACE(message.source.toStdString());
            const std::vector<QString> wordings = Wordings(built, message);
            for (std::size_t n = 0; n < wordings.size(); ++n) {
                SCOPED_TRACE(n);
                const QString& wording = wordings[n];
                ASSERT_FALSE(wording.isEmpty()) << "no wording";
                EXPECT_EQ(Lines(wording).size(), Lines(message.source).size()) << wording.toStdString();
                for (const QString& placeholder : {QStringLiteral("%n"), QStringLiteral("%1")}) {
                    EXPECT_EQ(wording.count(placeholder), message.source.count(placeholder))
                        << placeholder.toStdString() << " in " << wording.toStdString();
                }
            }
            if (message.context == u"Help" && message.source.contains(QStringLiteral("\r\n"))) {
                ExpectKeysBlockKept(message.source, wordings.front());
            }
        }
    }
}

// Every game catalogue for a language of Qt's own catalogues, Russian's too, whose texts are the
// game's own.
TEST(Catalogues, OneForEveryLanguageOfQtsCatalogues) {
    std::set<QString> languages;
    for (const TCatalogueSource& catalogue : TextCatalogues()) languages.insert(catalogue.language);
    languages.insert(QStringLiteral("ru"));
    const QDir qtFolder(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    const QStringList qtCatalogues = qtFolder.entryList({QStringLiteral("qtbase_*.qm")});
    EXPECT_GE(qtCatalogues.size(), 29) << "qt6-translations-l10n is not installed";
    for (QString name : qtCatalogues) {
        const QString language = name.remove(QStringLiteral("qtbase_")).remove(QStringLiteral(".qm"));
        EXPECT_TRUE(languages.count(language) == 1) << "no game catalogue for " << language.toStdString();
    }
}

// The characters a player of the language reads in the boxes: the game's texts and Qt's buttons.
QString BoxCharacters(const TCatalogueSource& catalogue) {
    QTranslator built, qt;
    EXPECT_TRUE(built.load(QStringLiteral("circle-shooter_") + catalogue.language, BuiltInCatalogues));
    QString characters;
    for (const TMessage& message : catalogue.messages) {
        for (const QString& wording : Wordings(built, message)) characters += wording;
    }
    if (qt.load(QStringLiteral("qtbase_") + catalogue.language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        for (const char* button : {"&Yes", "&No", "OK"}) characters += qt.translate("QPlatformTheme", button);
    }
    return characters;
}

TEST(Catalogues, EveryCharacterHasAGlyphInTheBoxesFonts) {
    const QFontMetrics box(QApplication::font("QMessageBox"));
    for (const TCatalogueSource& catalogue : TextCatalogues()) {
        SCOPED_TRACE(catalogue.language.toStdString());
        std::set<char32_t> missing;
        for (const char32_t character : BoxCharacters(catalogue).toUcs4()) {
            // Line breaks and the joiners of Persian are no glyphs of their own.
            const QChar::Category category = QChar::category(character);
            if (category == QChar::Other_Control || category == QChar::Other_Format) continue;
            if (!box.inFontUcs4(character)) missing.insert(character);
        }
        std::string named;
        for (const char32_t character : missing) named += QString::number(character, 16).toStdString() + " ";
        EXPECT_TRUE(missing.empty()) << "no glyph for U+" << named;
    }
}

}  // namespace
