// The catalogues of the player's language, the game's own and Qt's, installed for the application.
#include "platform/desktop/translations.h"

#include <QByteArrayList>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>

#include "platform/qt_string.h"

namespace {

const QTranslator* installedGameCatalogue = nullptr;

// Qt expands every entry of LANGUAGE into several tags, so that a list of thousands would hold
// the window back for seconds; a desktop names its few languages first.
constexpr qsizetype ConsideredLanguages = 8;

// Cuts LANGUAGE to its first entries before Qt reads the list, once, for the whole program.
void ConsiderFirstLanguagesOnly() {
    const QByteArrayList entries = qgetenv("LANGUAGE").split(':');
    if (entries.size() > ConsideredLanguages) {
        qputenv("LANGUAGE", entries.first(ConsideredLanguages).join(':'));
    }
}

std::optional<QLocale> TextLanguage(const QString& name, const QString& folder) {
    ConsiderFirstLanguagesOnly();
    QTranslator probe;
    for (const QString& tag : QLocale::system().uiLanguages()) {
        const QLocale language(tag);
        if (language.language() == QLocale::Russian || probe.load(language, name, "_", folder)) {
            return language;
        }
    }
    return std::nullopt;
}

}  // namespace

TTranslations::TTranslations(std::string_view name, const QString& folder) {
    const QString catalogue = ToQString(name);
    const std::optional<QLocale> language = TextLanguage(catalogue, folder);
    if (!language) return;
    // The boxes run the way the language writes, right to left in Arabic, Persian and Hebrew, as
    // Qt lays them out once its own catalogue of such a language is installed; set here, that
    // holds without Qt's catalogue too. The field is drawn by the game and is not mirrored.
    QGuiApplication::setLayoutDirection(language->textDirection());
    // Qt's first: the game's catalogue, installed last and so asked first, may word Qt's texts
    // its own way. Qt's catalogues are part of Qt's installation, read from its own folder.
    if (qt_.load(*language, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&qt_);
    }
    if (game_.load(*language, catalogue, QStringLiteral("_"), folder)) {
        QCoreApplication::installTranslator(&game_);
        installedGameCatalogue = &game_;
    }
}

TTranslations::~TTranslations() {
    if (installedGameCatalogue == &game_) installedGameCatalogue = nullptr;
    QCoreApplication::removeTranslator(&game_);
    QCoreApplication::removeTranslator(&qt_);
    QGuiApplication::setLayoutDirection(Qt::LayoutDirectionAuto);
}

std::optional<QString> TTranslations::GameText(const char* context, const char* source, int n) {
    if (installedGameCatalogue == nullptr ||
        installedGameCatalogue->translate(context, source, nullptr, n).isEmpty()) {
        return std::nullopt;
    }
    // The application's look-up fills in %n; the game's catalogue, installed last, answers it.
    return QCoreApplication::translate(context, source, nullptr, n);
}
