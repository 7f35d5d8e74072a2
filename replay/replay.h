// Plays a recording back on the rules: the events in order, each tick, the seeds, the answers of
// the boxes, and every check value compared with the state the replay has reached.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/input.h"
#include "game/random.h"
#include "game/window_services.h"
#include "replay/reader.h"

// One game that ended with a report.
struct TReplayedGame {
    std::int64_t caughtAtTick = 0;
    std::int32_t kills = 0;
    std::int32_t shots = 0;
    std::int32_t hitPercent = 0;
    std::string_view report;
    TReportAnswer answer = TReportAnswer::Closed;
};

// Where a replay is played: the verification's stage shows nothing and waits for nothing; the
// window's shows the game at its true speed.
class TReplayStage {
public:
    virtual ~TReplayStage() = default;
    // Waits until `time`, in milliseconds of the recording; false when the replay is to stop.
    virtual bool WaitUntil(std::uint64_t /*time*/) { return true; }
    // Passes a window event (a key, the mouse, hiding, deactivation, the keyboard lost) or a
    // tick on to the rules, through their one way in.
    virtual void Apply(const TInput& input) { ApplyInput(input); }
    // A box opens, until BoxClosed.
    virtual void ReportShown(std::string_view /*text*/, std::int32_t /*killCount*/,
                             std::int32_t /*hitPercent*/) {}
    virtual void HelpShown(std::string_view /*caption*/, std::string_view /*text*/) {}
    virtual void BoxClosed() {}
    // A game ended with a report, now answered; the report's text lasts the call.
    virtual void GameEnded(const TReplayedGame& /*game*/) {}
};

struct TReplayResult {
    enum class TKind {
        Complete,   // up to the recorded end, every check agrees
        EndsEarly,  // the file stops early; every check up to there agrees
        Differs,    // a check disagrees with the replayed state
        Damaged,    // the file is damaged or does not fit the rules
        Stopped,    // the stage stopped it
    };
    TKind kind = TKind::Complete;
    std::string problem;  // what is wrong or where the file stops, with its byte and tick
};

class TReplay final : public TRandomSource, public TWindowServices {
public:
    // `reader` has read the header.
    TReplay(TReplayReader& reader, TReplayStage& stage);

    // Sets the game up with the header's seed and plays every item: the replay is the rules'
    // random source and window while it plays.
    TReplayResult Play();

    std::int64_t Ticks() const { return ticks_; }
    std::int64_t Checks() const { return checks_; }
    std::uint64_t Items() const { return items_; }

    // TRandomSource
    std::int32_t Next(std::int32_t n) override;
    void Randomize() override;

    // TWindowServices
    void SetSimulationTimer(bool enabled) override { timerOn_ = enabled; }
    std::int32_t TickLength() const override;
    TReportAnswer ShowReport(std::string_view text, std::int32_t killCount,
                             std::int32_t hitPercent) override;
    void ShowHelp(std::string_view caption, std::string_view text) override;
    void EndProgram() override {}

private:
    bool NextItem(TReplayItem& item);
    // An event, or a tick, which must come while the simulation timer runs.
    void PlayInput(const TInput& input);
    // Plays the items of an open box until `closing`; the box may only see the window hidden or
    // deactivated and the keyboard lost, and a mouse move, which the rules then leave aside.
    bool PlayBox(TItemKind closing, TReplayItem& item);
    void CheckDue();
    void Fail(TReplayResult::TKind kind, const std::string& problem);
    void Misplaced(const TReplayItem& item, const char* where);

    TReplayReader& reader_;
    TReplayStage& stage_;
    TSeededGenerator generator_;
    bool seeded_ = false;
    bool timerOn_ = true;
    bool stopped_ = false;
    std::int64_t ticks_ = 0;
    std::int64_t checks_ = 0;
    std::uint64_t items_ = 0;
    TReplayResult result_;
};
