// Which of Qt's platforms the program runs on, told by the platform's name.
#include "platform/desktop/qt_platform.h"

#include <QByteArray>
#include <QGuiApplication>
#include <algorithm>
#include <cctype>

bool IsWaylandPlatform(std::string_view name) {
    constexpr std::string_view wayland = "wayland";
    // The length test comes first because std::equal may read seven characters of the name: "way"
    // stops here, "Wayland-EGL" passes.
    return name.size() >= wayland.size() &&
           std::equal(wayland.begin(), wayland.end(), name.begin(),
                      [](char w, char c) { return w == std::tolower(static_cast<unsigned char>(c)); });
}

bool OnWayland() {
    // Held in a local because the view made from it points into its bytes.
    const QByteArray name = QGuiApplication::platformName().toLatin1();
    return IsWaylandPlatform({name.constData(), static_cast<std::size_t>(name.size())});
}

// Unlike the Wayland test, this compares the whole name, case included.
bool OnX11() { return QGuiApplication::platformName() == QLatin1String("xcb"); }
