// The program's command line: help, version, recording options and mistakes, answered before
// any window exists.
#pragma once

#include <optional>
#include <string>

// What the program is to do once the command line is read.
struct TProgramOptions {
    enum class TMode {
        Play,    // the game, as usual
        Record,  // the game, written into `file` as it is played
        Replay,  // `file` played back in the window
        Verify,  // `file` played back without a window, checked
    };
    TMode mode = TMode::Play;
    std::string file;
    bool overwrite = false;  // --force: an existing file may be recorded over
    std::string frameLog;    // where the frames drawn are logged, for the tests
};

// Reads the program's own options from the command line and leaves Qt's (-platform, -display,
// -style …) to the application. Returns the exit status when the program is to end at once:
// 0 after --help or --version, printed on standard output, and 2 after an unknown option, a
// stray argument or options that do not go together, reported on standard error with the
// usage. Returns nothing when the program is to go on as `options` say.
std::optional<int> HandleCommandLine(int argc, char** argv, TProgramOptions& options);
