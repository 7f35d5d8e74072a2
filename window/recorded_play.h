// A game played in the window and recorded: the window's events and ticks are written down on
// their way to the rules, and what waits is written out every second.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/window_services.h"
#include "platform/timer.h"
#include "replay/recorder.h"
#include "replay/writer.h"

class TRecordedPlay {
public:
    TRecordedPlay();

    // Creates the file with its header, naming the program's version, before the game is set
    // up, and makes the recorder the rules' random source. Returns what went wrong, or nothing.
    std::optional<std::string> Create(const std::string& path, bool overwrite,
                                      const std::string& programVersion);
    // Once the window exists: the input is recorded as it reaches the rules, and the recorder
    // stands between the rules and `services`, the window's (or a test's).
    void Attach(TWindowServices& services);
    // The program ends, before the application does: the last item, and the file is closed.
    void End();
    std::uint64_t Items() const { return recorder_.Items(); }

private:
    TReplayWriter writer_;
    std::chrono::steady_clock::time_point start_;
    TRecorder recorder_;
    // Made with the window, since it needs the application: while the game stands paused no
    // item comes that would close a block.
    std::unique_ptr<TTimer> flushTimer_;
};
