// Whether there is a display to open windows on, asked before Qt, which aborts without one.
#pragma once

#include <string_view>

// A display is named when the command line gives Qt a platform (-platform name), or the
// environment names one: QT_QPA_PLATFORM, an X display (DISPLAY) or a Wayland display
// (WAYLAND_DISPLAY, WAYLAND_SOCKET).
bool DisplayNamed(int argc, char** argv);

// Without a named display, says on standard error how to run the program and ends it with
// status 1. `name` is the program's name.
void RequireDisplay(int argc, char** argv, std::string_view name);
