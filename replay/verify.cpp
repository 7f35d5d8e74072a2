// The program's --verify: the replay on a stage that waits for nothing, and its verdict in one line.
#include "replay/verify.h"

#include <memory>

#include "game/game.h"
#include "replay/recording_file.h"
#include "replay/replay.h"

namespace {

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
        std::fprintf(out_, "game %d: caught at tick %lld, %s from %s (%d%%), %s\n", ++games_,
                     static_cast<long long>(game.caughtAtTick), Count(game.kills, "kill").c_str(),
                     Count(game.shots, "shot").c_str(), game.hitPercent, AnswerName(game.answer));
    }

private:
    std::FILE* out_;
    int games_ = 0;
};

struct TFileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

int VerifyRecording(const std::string& path, std::FILE* out, std::FILE* err) {
    std::FILE* opened = nullptr;
    if (auto problem = OpenToRead(path, opened)) {
        std::fprintf(err, "circle-shooter: %s: %s\n", path.c_str(), problem->c_str());
        return 1;
    }
    const std::unique_ptr<std::FILE, TFileCloser> file(opened);
    TReplayReader reader(file.get());
    if (!reader.ReadHeader()) {
        std::fprintf(err, "circle-shooter: %s: %s\n", path.c_str(), reader.Problem().c_str());
        return 1;
    }
    TVerifyStage stage(out);
    TReplay replay(reader, stage);
    const TReplayResult result = replay.Play();
    const std::string summary = Count(replay.Ticks(), "tick") + ", " + Count(replay.Checks(), "check") +
                                " agreeing; at the end " + Count(kills, "kill") + " from " +
                                Count(shots, "shot") + "; recorded by version " +
                                reader.Header().programVersion;
    switch (result.kind) {
    case TReplayResult::TKind::Complete:
        std::fprintf(out, "%s: %s\n", path.c_str(), summary.c_str());
        return 0;
    case TReplayResult::TKind::EndsEarly:
        std::fprintf(out, "%s: ends early: %s; up to there %s\n", path.c_str(),
                     result.problem.c_str(), summary.c_str());
        return 0;
    case TReplayResult::TKind::Differs:
    case TReplayResult::TKind::Damaged:
    case TReplayResult::TKind::Stopped: break;
    }
    std::fprintf(err, "circle-shooter: %s: %s\n", path.c_str(), result.problem.c_str());
    return 1;
}
