// The fonts the game names, as fonts installed on this system.
#include "platform/desktop/fonts.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/qt_string.h"
#include "platform/vocabulary.h"

namespace {

struct TLookAlike {
    std::string_view windowsFace;
    const char* installedFace;
    const char* package;  // the Debian package that brings it
};

constexpr TLookAlike lookAlikes[] = {
    {"MS Sans Serif", "DejaVu Sans", "fonts-dejavu-core"},
    {"Comic Sans MS", "Comic Neue", "fonts-comic-neue"},
};

struct TFace {
    QString family;
    const char* package = nullptr;  // none for a name that goes to fontconfig as it is
};

constexpr double pixelsPerPoint = 96.0 / 72.0;

// A face the system has is used as it is, as Windows has its own; a look-alike stands in only
// where it is missing.
TFace InstalledFace(std::string_view name) {
    const QString named = ToQString(name);
    if (QFontDatabase::hasFamily(named)) return {named};
    for (const TLookAlike& lookAlike : lookAlikes) {
        if (lookAlike.windowsFace == name) {
            return {QString::fromLatin1(lookAlike.installedFace), lookAlike.package};
        }
    }
    return {named};
}

// Says once for each face that is not installed, on standard error: fontconfig then draws its
// texts in another face, or as empty boxes where it has none at all.
void SayIfMissing(const TFace& face) {
    static std::vector<QString> checked;
    if (std::find(checked.begin(), checked.end(), face.family) != checked.end()) return;
    checked.push_back(face.family);
    if (QFontDatabase::hasFamily(face.family)) return;
    std::string line = QCoreApplication::applicationName().toStdString() + ": the font family \"" +
                       face.family.toStdString() + "\" was not found";
    if (face.package != nullptr) line += std::string(" (package ") + face.package + ")";
    line += "; its texts show in another font, or as empty boxes\n";
    std::fputs(line.c_str(), stderr);
}

}  // namespace

QFont LookAlikeFont(std::string_view name, std::int32_t points) {
    const TFace face = InstalledFace(name);
    SayIfMissing(face);
    QFont font(face.family);
    font.setPixelSize(RoundToInt(points * pixelsPerPoint));
    return font;
}
