// The catalogues of the player's language, the game's own and Qt's, installed for the application.
#pragma once

#include <QString>
#include <QTranslator>
#include <optional>
#include <string_view>

// The folder of the catalogues built into the program as Qt resources.
inline constexpr char BuiltInCatalogues[] = ":/translations";

class TTranslations {
public:
    // Picks the language of the game's texts: the first of the user's interface languages, as Qt
    // reads them from LANGUAGE, LC_ALL, LC_MESSAGES and LANG, that is Russian, the language the
    // texts are written in, or that `folder` holds the catalogue `<name>_<language>.qm` for. Only
    // the first few entries of LANGUAGE count. Installs the game's catalogue and Qt's own (qtbase)
    // for that language, so that the boxes' buttons speak the language of their texts, and lays
    // the application's widgets out in the language's direction. With no such language the texts
    // stay Russian and the buttons keep Qt's own captions, "Yes", "No" and "OK". A missing or
    // unreadable catalogue is left out without a word.
    TTranslations(std::string_view name, const QString& folder);
    ~TTranslations();  // removes them again
    TTranslations(const TTranslations&) = delete;
    TTranslations& operator=(const TTranslations&) = delete;

    // The installed game catalogue's wording of `source` in `context`, with %n filled with `n`;
    // nothing when it lacks the text or no game catalogue is installed.
    static std::optional<QString> GameText(const char* context, const char* source, int n = -1);

private:
    QTranslator qt_;
    QTranslator game_;
};
