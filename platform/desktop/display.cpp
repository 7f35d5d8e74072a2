// Whether there is a display to open windows on, asked before Qt, which aborts without one.
#include "platform/desktop/display.h"

#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string_view>

bool DisplayNamed(int argc, char** argv) {
    for (const char* variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET"}) {
        if (!qEnvironmentVariableIsEmpty(variable)) return true;
    }
    // Qt takes its options with one dash or two, the value as the next argument.
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string_view option = argv[i];
        if (option == "-platform" || option == "--platform") return true;
    }
    return false;
}

void RequireDisplay(int argc, char** argv, std::string_view name) {
    if (DisplayNamed(argc, argv)) return;
    std::fprintf(stderr,
                 "%.*s: no display found; start the game in a desktop session, or set DISPLAY to "
                 "an X server (for example DISPLAY=:0)\n",
                 static_cast<int>(name.size()), name.data());
    std::exit(1);
}
