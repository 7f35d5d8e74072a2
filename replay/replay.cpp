// Plays a recording back on the rules and compares its check values with the replayed state.
#include "replay/replay.h"

#include "game/game.h"
#include "game/rules_host.h"
#include "replay/codes.h"
#include "replay/input_item.h"
#include "replay/state_hash.h"

namespace {

// The wording fits into the sentence Misplaced builds, as in "a seed outside its place at byte
// 120". The return after the switch serves a kind that is none of the named values.
const char* ItemName(TItemKind kind) {
    switch (kind) {
    case TItemKind::KeyDown: return "a key down";
    case TItemKind::KeyUp: return "a key up";
    case TItemKind::MouseDown: return "a mouse press";
    case TItemKind::MouseMove: return "a mouse move";
    case TItemKind::Hide: return "the window hidden";
    case TItemKind::Deactivate: return "the window deactivated";
    case TItemKind::KeyboardLost: return "the keyboard lost";
    case TItemKind::Tick: return "a tick";
    case TItemKind::ReportAnswer: return "a report's answer";
    case TItemKind::HelpClosed: return "the help box closed";
    case TItemKind::Seed: return "a seed";
    case TItemKind::Check: return "a check";
    case TItemKind::End: return "the end";
    case TItemKind::Draw: return "a random draw";
    }
    return "an item";
}

}  // namespace

TReplay::TReplay(TReplayReader& reader, TReplayStage& stage) : reader_(reader), stage_(stage) {}

TReplayResult TReplay::Play() {
    // A replay is heard by no recorder.
    const TRulesHostScope host({.services = this, .random = this});
    SetUpGame();
    TReplayItem item;
    while (!stopped_ && NextItem(item)) {
        if (const std::optional<TInput> input = InputOf(item)) {
            PlayInput(*input);
            continue;
        }
        switch (item.kind) {
        case TItemKind::End: stopped_ = true; break;
        default: Misplaced(item, "outside its place"); break;
        }
    }
    return result_;
}

// The next item once its time has come; false at the end of the file, which then tells the
// result unless the replay has failed already.
bool TReplay::NextItem(TReplayItem& item) {
    // After a failure the rules still finish the call they are in and may ask for more; nothing
    // further is read for them. Whenever this returns false, stopped_ is set, which is why callers
    // need not report anything themselves.
    if (stopped_) return false;
    if (!reader_.Next(item)) {
        stopped_ = true;
        switch (reader_.Ending()) {
        case TReplayReader::TEnding::Early:
            Fail(TReplayResult::TKind::EndsEarly, reader_.Problem());
            break;
        case TReplayReader::TEnding::Damaged:
            Fail(TReplayResult::TKind::Damaged, reader_.Problem());
            break;
        case TReplayReader::TEnding::None:
        case TReplayReader::TEnding::Normal: break;
        }
        return false;
    }
    // An item the stage does not wait for is neither counted nor applied.
    if (!stage_.WaitUntil(item.time)) {
        Fail(TReplayResult::TKind::Stopped, "stopped");
        return false;
    }
    ++items_;
    return true;
}

void TReplay::PlayInput(const TInput& input) {
    if (input.kind == TInputKind::Tick) {
        if (!timerOn_) {
            Fail(TReplayResult::TKind::Differs, "a tick comes while the simulation timer is off");
            return;
        }
        ++ticks_;
        stage_.Apply(input);
        if (ticks_ % reader_.Header().checkInterval == 0) CheckDue();
        return;
    }
    stage_.Apply(input);
}

// Only ends the reading. The caller still returns some value to the rules, and Play's loop ends
// when control is back there. The kind Complete doubles as "no failure yet".
void TReplay::Fail(TReplayResult::TKind kind, const std::string& problem) {
    stopped_ = true;
    if (result_.kind != TReplayResult::TKind::Complete) return;  // the first failure counts
    result_.kind = kind;
    result_.problem = problem + ", at tick " + std::to_string(ticks_);
}

void TReplay::Misplaced(const TReplayItem& item, const char* where) {
    Fail(TReplayResult::TKind::Damaged, std::string(ItemName(item.kind)) + " " + where +
                                            " at byte " + std::to_string(reader_.ItemOffset()));
}

// After every tick whose number the header's interval divides, the next item is its check.
void TReplay::CheckDue() {
    TReplayItem item;
    if (!NextItem(item)) return;
    if (item.kind != TItemKind::Check) {
        Misplaced(item, "where a check belongs");
        return;
    }
    ++checks_;
    const TStateCheck replayed = CheckState(generator_.State(), timerOn_);
    if (replayed == item.check) return;
    Fail(TReplayResult::TKind::Differs,
         "the state differs (" + DifferingParts(item.check, replayed) + ")");
}

bool TReplay::PlayBox(TItemKind closing, TReplayItem& item) {
    while (NextItem(item)) {
        if (const std::optional<TInput> input = InputOf(item); input && ABoxLetsThrough(input->kind)) {
            stage_.Apply(*input);
            continue;
        }
        switch (item.kind) {
        // The mouse moved over the game as the box closed. Files written before the rules left
        // such a move aside may hold one; it changed nothing (the rules ignore the mouse while
        // paused, and a new game aims afresh), and so it is passed over.
        case TItemKind::MouseMove: break;
        default:
            if (item.kind == closing) return true;
            Misplaced(item, "while a box is open");
            return false;
        }
    }
    return false;
}

// A recorded draw must come where the rules draw, and lie below their bound.
std::int32_t TReplay::Next(std::int32_t n) {
    if (reader_.Header().draws == TDrawSource::Generator) return generator_.Next(n);
    TReplayItem item;
    if (!NextItem(item)) return 0;
    if (item.kind != TItemKind::Draw) {
        Misplaced(item, "where a random draw belongs");
        return 0;
    }
    // The rules may use a draw as an index or a choice below n, so n itself is refused: for a
    // bound of 6, a recorded 5 passes and a 6 stops the replay. The 0 returned on failure only
    // lets the rules finish their call.
    if (item.draw >= n) {
        Misplaced(item, ("above the bound " + std::to_string(n) + " of its draw").c_str());
        return 0;
    }
    return item.draw;
}

// Mirrors the recorder: the first seeding wrote no item and takes the header's seed, while each
// later one must find a Seed item next in the file.
void TReplay::Randomize() {
    if (reader_.Header().draws == TDrawSource::Recorded) return;  // the draws need no seed
    if (!seeded_) {
        seeded_ = true;
        generator_.Seed(reader_.Header().seed);
        return;
    }
    TReplayItem item;
    if (!NextItem(item)) return;
    if (item.kind != TItemKind::Seed) {
        Misplaced(item, "where a new game's seed belongs");
        return;
    }
    generator_.Seed(item.seed);
}

// The recording's own tick length, so that the rules reckon with the value the header gives.
std::int32_t TReplay::TickLength() const {
    return static_cast<std::int32_t>(reader_.Header().tickLength);
}

// The game's figures are copied before the box's items are played. GameEnded is called even when
// the file stops or fails inside the box, with Closed as the answer.
TReportAnswer TReplay::ShowReport(std::string_view text, std::int32_t killCount,
                                  std::int32_t hitPercent) {
    TReplayedGame game;
    game.caughtAtTick = ticks_;
    game.kills = killCount;
    game.shots = shots;
    game.hitPercent = hitPercent;
    game.report = text;
    stage_.ReportShown(text, killCount, hitPercent);
    TReplayItem item;
    const bool answered = PlayBox(TItemKind::ReportAnswer, item);
    stage_.BoxClosed();
    // A file that stops while the report is open leaves it unanswered.
    game.answer = answered ? ReportAnswerOf(item.code) : TReportAnswer::Closed;
    stage_.GameEnded(game);
    return game.answer;
}

void TReplay::ShowHelp(std::string_view caption, std::string_view text) {
    stage_.HelpShown(caption, text);
    TReplayItem item;
    // The result can be ignored, since a failure is already kept in stopped_ and result_.
    PlayBox(TItemKind::HelpClosed, item);
    stage_.BoxClosed();
}
