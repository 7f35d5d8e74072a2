// The program's --verify: the replay on a stage that waits for nothing, and its verdict in one line.
#include "replay/verify.h"

#include "game/game.h"
#include "replay/played_recording.h"

namespace {

// Ends the line GameEnded prints, so the words must read on after the hit percentage.
const char* AnswerName(TReportAnswer answer) {
    switch (answer) {
    case TReportAnswer::Yes: return "answered Yes";
    case TReportAnswer::No: return "answered No";
    case TReportAnswer::Closed: return "closed without an answer";
    }
    return "";
}

// "1 tick", "2 ticks".
std::string Count(std::int64_t number, const char* noun) {
    return std::to_string(number) + " " + noun + (number == 1 ? "" : "s");
}

// Says each game's end as the replay comes to it.
class TVerifyStage final : public TReplayStage {
public:
    explicit TVerifyStage(std::FILE* out) : out_(out) {}
    void GameEnded(const TReplayedGame& game) override {
        // The strings Count returns live until the whole call is over, so their c_str() pointers
        // hold while fprintf reads them. The number is raised first, so the first game is game 1.
        std::fprintf(out_, "game %d: caught at tick %lld, %s from %s (%d%%), %s\n", ++games_,
                     static_cast<long long>(game.caughtAtTick), Count(game.kills, "kill").c_str(),
                     Count(game.shots, "shot").c_str(), game.hitPercent, AnswerName(game.answer));
    }

private:
    std::FILE* out_;
    int games_ = 0;
};

}  // namespace

std::optional<std::string> VerifyRecording(const std::string& path, std::FILE* out) {
    TVerifyStage stage(out);
    TPlayedRecording recording;
    if (auto problem = recording.Open(path, stage)) return problem;
    const TReplayVerdict verdict = VerdictOf(recording.Play());
    if (verdict.fails) return verdict.problem;
    const std::string summary = Count(recording.Ticks(), "tick") + ", " + Count(recording.Checks(), "check") +
                                " agreeing; at the end " + Count(kills, "kill") + " from " +
                                Count(shots, "shot") + "; recorded by version " +
                                recording.Header().programVersion;
    // A file that stops early says where, before what it held.
    if (verdict.problem) {
        std::fprintf(out, "%s: %s; up to there %s\n", path.c_str(), verdict.problem->c_str(), summary.c_str());
    } else {
        std::fprintf(out, "%s: %s\n", path.c_str(), summary.c_str());
    }
    return std::nullopt;
}
