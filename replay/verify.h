// The program's --verify: plays a recording without a window, as fast as it goes, and says
// whether every check value agrees.
#pragma once

#include <cstdio>
#include <optional>
#include <string>

// Prints a line for each game that ended with a report and one for the whole file on `out`,
// when every check agrees, also for a file that stops early (the line says where). Otherwise
// returns what is wrong, in a few words, and prints no line for the file.
std::optional<std::string> VerifyRecording(const std::string& path, std::FILE* out);
