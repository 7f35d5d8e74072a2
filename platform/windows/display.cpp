// The display on Windows: a program started in a Windows session always has the desktop.
#include "platform/desktop/display.h"

void RequireDisplay(int /*argc*/, char** /*argv*/, std::string_view /*name*/) {}
