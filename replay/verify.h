// The program's --verify: plays a recording without a window, as fast as it goes, and says
// whether every check value agrees.
#pragma once

#include <cstdio>
#include <string>

// Prints a line for each game that ended with a report and one for the whole file on `out`, or
// one line saying what is wrong on `err`. Returns 0 when every check agrees, also for a file
// that stops early (the line says where), and 1 otherwise.
int VerifyRecording(const std::string& path, std::FILE* out, std::FILE* err);
