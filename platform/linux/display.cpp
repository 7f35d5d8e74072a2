// Whether the display the window is to open on can be reached on Linux's desktops (an X display
// or a Wayland compositor), asked before Qt, which aborts when it cannot.
#include "platform/linux/display.h"

#include <QByteArray>
#include <QtGlobal>
#include <algorithm>
#include <cctype>
#include <cstdio>

#include "platform/desktop/qt_platform.h"
#include "platform/wayland/reach.h"
#include "platform/x11/reach.h"

namespace {

// The value of one of Qt's options, which it takes with one dash or two and the value as the next
// argument; the last one given counts, as with Qt.
const char* QtOptionValue(int argc, char** argv, std::string_view name) {
    const char* value = nullptr;
    for (int i = 1; i + 1 < argc; ++i) {
        std::string_view option = argv[i];
        if (option.starts_with("--")) option.remove_prefix(1);
        if (option.starts_with('-') && option.substr(1) == name) value = argv[++i];
    }
    return value;
}

std::string LowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The words of `text` between the separators, empty ones left out.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> words;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find(separator), text.size());
        if (end > 0) words.emplace_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return words;
}

// Why a platform's display cannot be reached. A fault that holds Qt is one Qt would not get past
// to try the next platform.
struct TPlatformFault {
    std::string text;
    bool holdsQt = false;
};

std::optional<TPlatformFault> PlatformFault(int argc, char** argv, const std::string& platform) {
    if (platform == "xcb") {
        // The xcb platform takes its display from -display before DISPLAY.
        const char* option = QtOptionValue(argc, argv, "display");
        const std::optional<std::string> fault = option ? XDisplayFault(option, "-display")
                                                        : XDisplayFault(qgetenv("DISPLAY").toStdString(), "DISPLAY");
        if (fault) return TPlatformFault{*fault};
    } else if (IsWaylandPlatform(platform)) {
        if (const std::optional<TWaylandFault> fault = WaylandDisplayFault()) {
            return TPlatformFault{fault->text, fault->connected};
        }
    }
    // Reached, or another platform (offscreen, vnc, or one Qt does not have): only Qt itself can try it.
    return std::nullopt;
}

}  // namespace

bool DisplayNamed(int argc, char** argv) {
    for (const char* variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET"}) {
        if (!qEnvironmentVariableIsEmpty(variable)) return true;
    }
    return QtOptionValue(argc, argv, "platform") != nullptr || QtOptionValue(argc, argv, "display") != nullptr;
}

TQtPlatforms QtPlatforms(int argc, char** argv) {
    TQtPlatforms platforms;
    if (const char* option = QtOptionValue(argc, argv, "platform")) {
        platforms.list = option;
        platforms.namedBy = "-platform";
    } else if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        platforms.list = qgetenv("QT_QPA_PLATFORM").toStdString();
        platforms.namedBy = "QT_QPA_PLATFORM";
    } else if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland") {
        platforms.list = "wayland;xcb";
    } else {
        platforms.list = "xcb";  // the default of Qt on Linux
    }
    // Each entry is a name, then its arguments after colons: "xcb", "wayland:arg".
    for (const std::string& entry : Split(platforms.list, ';')) {
        const std::vector<std::string> parts = Split(entry, ':');
        if (!parts.empty()) platforms.names.push_back(LowerCase(parts.front()));
    }
    return platforms;
}

std::optional<std::string> DisplayFault(int argc, char** argv) {
    const TQtPlatforms platforms = QtPlatforms(argc, argv);
    if (platforms.names.empty()) return std::nullopt;
    std::string faults;
    for (const std::string& platform : platforms.names) {
        const std::optional<TPlatformFault> fault = PlatformFault(argc, argv, platform);
        if (!fault) return std::nullopt;
        if (faults.find(fault->text) == std::string::npos) faults += (faults.empty() ? "" : "; ") + fault->text;
        if (fault->holdsQt) break;
    }
    return faults;
}

void LeaveTriedDisplays() { LeaveXDisplay(); }

std::optional<std::string> NoDisplay(int argc, char** argv) {
    if (!DisplayNamed(argc, argv)) {
        return "no display found; start the game in a desktop session, or set DISPLAY to an X server "
               "(for example DISPLAY=:0)";
    }
    return DisplayFault(argc, argv);
}
