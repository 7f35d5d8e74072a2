// The program's command line: help, version and mistakes, answered before any window exists.
#pragma once

#include <optional>

// Reads the program's own options from the command line and leaves Qt's (-platform, -display,
// -style …) to the application. Returns the exit status when the program is to end at once:
// 0 after --help or --version, printed on standard output, and 2 after an unknown option or a
// stray argument, reported on standard error with the usage. Returns nothing when the game is
// to start.
std::optional<int> HandleCommandLine(int argc, char** argv);
