// The program: its command line, the game state and its drawing buffer, then the application with
// its window; or a recorded game verified without any window.
#include <cstdio>

#include "game/game.h"
#include "platform/application.h"
#include "replay/recording_file.h"
#include "replay/verify.h"
#include "window/command_line.h"
#include "window/form1.h"
#include "window/frame_log.h"
#include "window/recorded_play.h"
#include "window/replayed_play.h"
#include "window/scene.h"

namespace {

// The program's name: it begins every line the program says, and names its desktop entry and
// catalogues.
constexpr const char* ProgramName = "circle-shooter";

// What went wrong, in one line on standard error; the status is the caller's choice.
void Say(const std::string& problem) { std::fprintf(stderr, "%s: %s\n", ProgramName, problem.c_str()); }

// What went wrong with a file the program was given.
void Say(const std::string& file, const std::string& problem) { Say(file + ": " + problem); }

// A problem that keeps the program from going on: said, and the program's status.
int SayProblem(const std::string& file, const std::string& problem) {
    Say(file, problem);
    return 1;
}

// The game in the window, its files made now; the program's exit status, 1 where a file could
// not be made or a recording was cut short.
int Play(TApplication& application, const TProgramOptions& options, TRecordedPlay& recorded,
         TReplayedPlay& replayed, TFrameLog& frameLog) {
    using TMode = TProgramOptions::TMode;
    const bool replaying = options.mode == TMode::Replay;
    if (!options.frameLog.empty()) {
        auto items = [replaying, &replayed, &recorded] { return replaying ? replayed.Items() : recorded.Items(); };
        if (auto problem = frameLog.Open(*Form1, options.frameLog, items)) return SayProblem(options.frameLog, *problem);
    }
    if (options.mode == TMode::Record) {
        if (auto problem = recorded.Attach(*Form1)) return SayProblem(options.file, *problem);
    }
    if (replaying) replayed.Attach(*Form1);
    const int status = application.Run();  // the window is gone when it returns
    if (options.mode == TMode::Record && !recorded.End() && status == 0) return 1;
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    // Help, version and mistakes need no display, so they come before anything of the window;
    // so does verifying a recording.
    TProgramOptions options;
    if (const std::optional<int> status = HandleCommandLine(argc, argv, options)) return *status;
    using TMode = TProgramOptions::TMode;
    if (options.mode == TMode::Verify) {
        if (auto problem = VerifyRecording(options.file, stdout)) return SayProblem(options.file, *problem);
        return 0;
    }
    // What goes wrong with a file during play is said while the game goes on.
    const auto sayOfFile = [&options](const std::string& problem) { Say(options.file, problem); };
    TRecordedPlay recorded(sayOfFile);
    TReplayedPlay replayed(sayOfFile);
    TFrameLog frameLog;
    // What keeps a file from being written or read is said before the game starts, as far as it
    // can be told; a file is made or replaced only once the game starts.
    if (options.mode == TMode::Record) {
        if (auto problem = recorded.Prepare(options.file, options.overwrite, CIRCLE_SHOOTER_VERSION)) {
            return SayProblem(options.file, *problem);
        }
    }
    if (options.mode == TMode::Replay) {
        if (auto problem = replayed.Open(options.file)) return SayProblem(options.file, *problem);
    }
    if (!options.frameLog.empty()) {
        if (auto problem = CheckToWrite(options.frameLog, true)) return SayProblem(options.frameLog, *problem);
    }
    // No display, or a scale setting the game cannot hold, is said before the application is
    // made; the rest of the display and scale checks are behind once it is made.
    if (auto problem = TApplication::ProblemBeforeStart(argc, argv)) {
        Say(*problem);
        return 1;
    }
    SetUpGame();
    CreateBuffer();
    TApplication application(argc, argv, ProgramName);
    application.CreateForm(Form1);
    const int status = Play(application, options, recorded, replayed, frameLog);
    // The status goes with the application on Wayland, where the program ends as it goes.
    application.SetExitStatus(status);
    // Before the application goes: the buffer's texts hold fonts of the application.
    ReleaseBuffer();
    return status;
}
