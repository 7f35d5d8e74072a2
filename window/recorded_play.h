// A game played in the window and recorded: the window's events and ticks are written down on
// their way to the rules.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "replay/recorder.h"
#include "replay/writer.h"

class TForm1;

class TRecordedPlay {
public:
    TRecordedPlay();

    // Creates the file with its header before the game is set up, and makes the recorder the
    // rules' random source. Returns what went wrong, or nothing.
    std::optional<std::string> Create(const std::string& path, bool overwrite);
    // Once the window exists: its events and ticks are recorded as they reach the rules, and
    // the recorder stands between the rules and the window's services.
    void Attach(TForm1& form);
    // The program ends: the last item, and the file is closed.
    void End() { recorder_.End(); }
    std::uint64_t Items() const { return recorder_.Items(); }

private:
    TReplayWriter writer_;
    std::chrono::steady_clock::time_point start_;
    TRecorder recorder_;
};
