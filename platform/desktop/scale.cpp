// Whether the ratio of device pixels to the window's pixels that Qt's scale settings and the
// display ask for is one the game can hold, asked before Qt makes a window of that size.
#include "platform/desktop/scale.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QScreen>
#include <cmath>
#include <cstdio>

namespace {

bool Held(double ratio) { return ratio >= MinimumPixelRatio && ratio <= MaximumPixelRatio; }

// A ratio as Qt reads it from text; NaN where the text holds no number.
double Ratio(const QByteArray& text) {
    bool number = false;
    const double ratio = text.toDouble(&number);
    return number ? ratio : std::nan("");
}

std::string Range(double times) {
    char range[64];
    std::snprintf(range, sizeof range, "between %g and %g", MinimumPixelRatio * times, MaximumPixelRatio * times);
    return range;
}

std::string SettingFault(const char* variable, const QByteArray& value, const std::string& rule) {
    return std::string(variable) + "=" + value.toStdString() + " asks for a pixel ratio the game cannot hold: " +
           rule;
}

}  // namespace

std::optional<std::string> ScaleSettingFault() {
    const QByteArray factor = qgetenv("QT_SCALE_FACTOR").trimmed();
    if (!factor.isEmpty() && !Held(Ratio(factor))) {
        return SettingFault("QT_SCALE_FACTOR", factor, "it must be a number " + Range(1));
    }
    const QByteArray screens = qgetenv("QT_SCREEN_SCALE_FACTORS").trimmed();
    for (const QByteArray& entry : screens.split(';')) {
        // An entry is a ratio alone, or a screen's name, '=' and its ratio.
        const QByteArray ratio = entry.mid(entry.lastIndexOf('=') + 1).trimmed();
        if (!entry.trimmed().isEmpty() && !Held(Ratio(ratio))) {
            return SettingFault("QT_SCREEN_SCALE_FACTORS", screens, "each of its ratios must be a number " + Range(1));
        }
    }
    const QByteArray dpi = qgetenv("QT_FONT_DPI").trimmed();
    bool whole = false;
    const int dotsPerInch = dpi.toInt(&whole, 0);  // in any base, as Qt reads it
    if (!dpi.isEmpty() && !(whole && Held(dotsPerInch / 96.0))) {
        return SettingFault("QT_FONT_DPI", dpi, "it must be a whole number " + Range(96));
    }
    return std::nullopt;
}

std::optional<std::string> ScreenScaleFault() {
    for (const QScreen* screen : QGuiApplication::screens()) {
        const double ratio = screen->devicePixelRatio();
        if (Held(ratio)) continue;
        char fault[256];
        std::snprintf(fault, sizeof fault, "the screen \"%s\" has a pixel ratio of %g, which the display's dots per inch "
                      "or scale and Qt's scale settings make together; the game needs one %s",
                      screen->name().toStdString().c_str(), ratio, Range(1).c_str());
        return fault;
    }
    return std::nullopt;
}
