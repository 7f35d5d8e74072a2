// The fonts the game names, as fonts installed on this system.
#include "platform/fonts.h"

#include <QString>

#include "game/rounding.h"

namespace {

struct TLookAlike {
    std::string_view windowsFace;
    const char* installedFace;  // the Debian package that brings it is named beside it
};

constexpr TLookAlike lookAlikes[] = {
    {"MS Sans Serif", "DejaVu Sans"},  // fonts-dejavu-core
    {"Comic Sans MS", "Comic Neue"},   // fonts-comic-neue
};

constexpr double pixelsPerPoint = 96.0 / 72.0;

QString InstalledFace(std::string_view name) {
    for (const TLookAlike& lookAlike : lookAlikes) {
        if (lookAlike.windowsFace == name) return QString::fromLatin1(lookAlike.installedFace);
    }
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

}  // namespace

QFont LookAlikeFont(std::string_view name, std::int32_t points) {
    QFont font(InstalledFace(name));
    font.setPixelSize(RoundToInt(points * pixelsPerPoint));
    return font;
}
