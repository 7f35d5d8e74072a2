// Where a recording's problem that comes during play is said: the program's own choice, since
// the game goes on meanwhile and no caller waits for a result.
#pragma once

#include <functional>
#include <string>

// Takes what went wrong with the recording's file, in a few words.
using TProblemSink = std::function<void(const std::string& problem)>;
