// Whether the display the window is to open on can be reached on Linux's desktops (an X display
// or a Wayland compositor), asked before Qt, which aborts when it cannot.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A display is named when the command line gives Qt a platform or an X display (-platform name,
// -display name), or the environment names one: QT_QPA_PLATFORM, an X display (DISPLAY) or a
// Wayland display (WAYLAND_DISPLAY, WAYLAND_SOCKET).
bool DisplayNamed(int argc, char** argv);

// The platforms Qt tries in turn, as it chooses them: the -platform option, or else
// QT_QPA_PLATFORM, or else Wayland first where the session is one and X11 (xcb) after it.
struct TQtPlatforms {
    std::string list;                // as given: names and their arguments, separated by ';'
    std::vector<std::string> names;  // lower case, without their arguments
    std::string namedBy;             // "-platform" or "QT_QPA_PLATFORM"; empty for Qt's choice
};
TQtPlatforms QtPlatforms(int argc, char** argv);

// Why no window can open: the display of each platform Qt would try cannot be reached, or a
// Wayland compositor took the connection and did not answer as one, which holds Qt there
// before it tries the next. Nothing when one of them can be reached first, or when one is a
// platform whose display only Qt can try. An X display
// reached stays connected until LeaveTriedDisplays, for Qt to connect to it in the meantime.
std::optional<std::string> DisplayFault(int argc, char** argv);

// Once Qt has connected to its display: leaves the displays DisplayFault connected to.
void LeaveTriedDisplays();

// Why no window can open: no display is named (see DisplayNamed), or none can be reached (see
// DisplayFault). Nothing when one can.
std::optional<std::string> NoDisplay(int argc, char** argv);
