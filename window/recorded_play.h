// A game played in the window and recorded: the window's events and ticks are written down on
// their way to the rules, and what waits is written out every second.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/rules_host.h"
#include "game/window_services.h"
#include "platform/timer.h"
#include "replay/recorder.h"
#include "replay/writer.h"

class TRecordedPlay {
public:
    // A write that fails during play goes to `said`, once, and the game goes on.
    explicit TRecordedPlay(TProblemSink said);

    // Before the game is set up: says what would keep the file from being made, touching
    // nothing (see CheckToWrite), and makes the recorder the rules' random source. Returns what
    // went wrong, or nothing.
    std::optional<std::string> Prepare(const std::string& path, bool overwrite,
                                       const std::string& programVersion);
    // Once the window exists, the game about to start: creates the file with its header, naming
    // the program's version (an old file is replaced only now); the input is recorded as it
    // reaches the rules, and the recorder stands between the rules and `services`, the window's
    // (or a test's). Returns what went wrong, or nothing.
    std::optional<std::string> Attach(TWindowServices& services);
    // The program ends, before the application does: the last item, and the file is closed.
    // Returns false where a failed write cut the recording short.
    bool End();
    std::uint64_t Items() const { return recorder_.Items(); }

private:
    std::string path_;
    bool overwrite_ = false;
    TReplayHeader header_;
    TReplayWriter writer_;
    std::chrono::steady_clock::time_point start_;
    TRecorder recorder_;
    // The recorder as the rules' random source, from Prepare on for as long as this lives: made
    // before the window, so that the window's scope ends first.
    std::optional<TRulesHostScope> asSource_;
    // Made with the window, since it needs the application: while the game stands paused no
    // item comes that would close a block.
    std::unique_ptr<TTimer> flushTimer_;
};
