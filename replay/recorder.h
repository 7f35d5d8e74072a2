// Records a game as it is played: the window's events as they reach the rules, the seeds of the
// random source, the answers of the boxes and a check of the state as often as its header says.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "game/input.h"
#include "game/random.h"
#include "game/window_services.h"
#include "platform/vocabulary.h"
#include "replay/problem_sink.h"
#include "replay/writer.h"

// A block is closed at least this often, in milliseconds, so that little is lost to a crash.
inline constexpr std::uint64_t MaxBlockAge = 1000;

// It is the rules' random source, stands between the rules and the window's services and
// hears their input on its way in, so that it sees every event, tick, seed and answer.
class TRecorder final : public TRandomSource, public TWindowServices, public TInputRecorder {
public:
    // Milliseconds since the recording began.
    using TClock = std::function<std::uint64_t()>;

    // Where the seeds of the new games come from: GameSeed in play.
    using TSeedSource = std::function<std::uint64_t()>;

    // Writes into `writer`, already created with a header whose seed is `startSeed`, which
    // seeds the random source at start-up; every new game takes a seed from `newSeed`. The first
    // write that fails goes to `said`, once.
    TRecorder(TReplayWriter& writer, std::uint64_t startSeed, TClock clock, TProblemSink said,
              TSeedSource newSeed = GameSeed);

    // Puts the recorder between the rules and `window`, which serves them from now on, and on
    // the rules' way in (ApplyInput), until End.
    void StandBefore(TWindowServices& window);
    // For a header whose draws are recorded: the draws come from `draws` and each is written
    // down; nothing is seeded.
    void RecordDrawsFrom(TRandomSource& draws) { draws_ = &draws; }

    // Writes out the items that wait in the open block: called every MaxBlockAge by whoever
    // owns a clock, so that they reach the file while no more come (the game paused).
    void Flush();
    // The program ends normally: the last item, and the file is closed; no input is heard after.
    // Returns false where the file lacks some of the session, a write having failed (which is
    // said once, when it fails).
    bool End();

    // TInputRecorder: an event or the start of a tick as an item of its kind (its time is set
    // here); after a tick, the check when one is due.
    void Record(const TInput& input) override;
    void Taken(const TInput& input) override;

    std::uint64_t StartSeed() const { return startSeed_; }
    // Items recorded so far.
    std::uint64_t Items() const { return items_; }

    // TRandomSource
    std::int32_t Next(std::int32_t n) override;
    void Randomize() override;

    // TWindowServices, passed on to the window
    void SetSimulationTimer(bool enabled) override;
    std::int32_t TickLength() const override { return window_->TickLength(); }
    TReportAnswer ShowReport(std::string_view text, std::int32_t killCount,
                             std::int32_t hitPercent) override;
    void ShowHelp(std::string_view caption, std::string_view text) override;
    void EndProgram() override { window_->EndProgram(); }

private:
    void Event(TItemKind kind);
    void Write(TReplayItem& item);
    void SayIfFailed();

    TReplayWriter& writer_;
    TWindowServices* window_ = nullptr;
    TRandomSource* draws_ = nullptr;
    TClock clock_;
    TProblemSink said_;
    TSeedSource newSeed_;
    TSeededGenerator generator_;
    std::uint64_t startSeed_;
    bool seeded_ = false;
    bool timerOn_ = true;  // the window's simulation timer runs from the start
    bool warned_ = false;
    bool ending_ = false;
    std::uint64_t items_ = 0;
    std::uint64_t ticks_ = 0;
    std::uint64_t lastFlush_ = 0;
};
