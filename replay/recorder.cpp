// Records a game as it is played, writing a block at every check and at least once a second.
#include "replay/recorder.h"

#include "game/rules_host.h"
#include "replay/codes.h"
#include "replay/input_item.h"
#include "replay/state_hash.h"

TRecorder::TRecorder(TReplayWriter& writer, std::uint64_t startSeed, TClock clock, TProblemSink said,
                     TSeedSource newSeed)
    : writer_(writer), clock_(std::move(clock)), said_(std::move(said)), newSeed_(std::move(newSeed)),
      startSeed_(startSeed) {}

void TRecorder::StandBefore(TWindowServices& window) {
    window_ = &window;
    // Inside the window's scope, which takes the recorder along when the window goes.
    rules_host::Install({.services = this, .random = RulesHost().random, .recorder = this});
}

void TRecorder::Write(TReplayItem& item) {
    item.time = clock_();
    writer_.Add(item);
    ++items_;
    if (item.kind == TItemKind::Check || item.time - lastFlush_ >= MaxBlockAge) {
        writer_.Flush();
        lastFlush_ = item.time;
    }
    SayIfFailed();
}

// Once, whichever write failed first: the last one too, at the end.
void TRecorder::SayIfFailed() {
    if (!writer_.Failed() || warned_) return;
    warned_ = true;
    said_("the recording stops: " + writer_.Problem() + (ending_ ? "" : "; the game goes on"));
}

void TRecorder::Event(TItemKind kind) {
    TReplayItem item{.kind = kind};
    Write(item);
}

void TRecorder::Record(const TInput& input) {
    TReplayItem item = ItemOf(input);
    Write(item);
}

void TRecorder::Taken(const TInput& input) {
    if (input.kind != TInputKind::Tick || ++ticks_ % writer_.Header().checkInterval != 0) return;
    TReplayItem item{.kind = TItemKind::Check, .check = CheckState(generator_.State(), timerOn_)};
    Write(item);
}

void TRecorder::Flush() {
    writer_.Flush();
    lastFlush_ = clock_();
    SayIfFailed();
}

bool TRecorder::End() {
    rules_host::Install({.services = RulesHost().services, .random = RulesHost().random});
    ending_ = true;
    Event(TItemKind::End);
    writer_.Close();
    SayIfFailed();
    return !writer_.Failed();
}

std::int32_t TRecorder::Next(std::int32_t n) {
    if (draws_ == nullptr) return generator_.Next(n);
    TReplayItem item{.kind = TItemKind::Draw, .draw = draws_->Next(n)};
    Write(item);
    return item.draw;
}

// The first seeding, at start-up, takes the header's seed; every later one a new seed, which the
// file keeps.
void TRecorder::Randomize() {
    if (draws_ != nullptr) return;
    if (!seeded_) {
        seeded_ = true;
        generator_.Seed(startSeed_);
        return;
    }
    TReplayItem item{.kind = TItemKind::Seed, .seed = newSeed_()};
    generator_.Seed(item.seed);
    Write(item);
}

void TRecorder::SetSimulationTimer(bool enabled) {
    timerOn_ = enabled;
    window_->SetSimulationTimer(enabled);
}

TReportAnswer TRecorder::ShowReport(std::string_view text, std::int32_t killCount,
                                    std::int32_t hitPercent) {
    const TReportAnswer answer = window_->ShowReport(text, killCount, hitPercent);
    TReplayItem item{.kind = TItemKind::ReportAnswer, .code = ReportAnswerCode(answer)};
    Write(item);
    return answer;
}

void TRecorder::ShowHelp(std::string_view caption, std::string_view text) {
    window_->ShowHelp(caption, text);
    Event(TItemKind::HelpClosed);
}
