// Files for the tests of recorded games, and a recording played back with what it showed.
#include "replay_files.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>

#include "game/game.h"

// Two random numbers in the name keep test processes running side by side apart;
// create_directories accepts a folder that is already there, so a clash would go unnoticed.
TScratchFolder::TScratchFolder() {
    std::random_device entropy;
    path_ = std::filesystem::temp_directory_path() /
            ("circle-shooter-replay-" + std::to_string(entropy()) + std::to_string(entropy()));
    std::filesystem::create_directories(path_);
}

TScratchFolder::~TScratchFolder() { std::filesystem::remove_all(path_); }

// A file that cannot be opened gives an empty vector, just as an empty file does.
std::vector<std::uint8_t> ReadBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Truncating lets a test write a shorter file over a longer one at the same path.
void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

namespace {

// Holds references only, so the result and the callback must outlive the stage, as PlayBack's do.
class TCollectingStage final : public TReplayStage {
public:
    TCollectingStage(TPlayedBack& played, const std::function<void(std::int64_t)>& afterTick)
        : played_(played), afterTick_(afterTick) {}
    void Apply(const TInput& input) override {
        // The rules take the tick first, so the callback sees the state after it, and a change it
        // makes at tick 1250 is already there for the check at 1250.
        TReplayStage::Apply(input);
        if (input.kind == TInputKind::Tick && afterTick_) afterTick_(++ticks_);
    }
    void GameEnded(const TReplayedGame& game) override {
        played_.games.push_back(
            {game.caughtAtTick, game.kills, game.shots, std::string(game.report), game.answer});
    }

private:
    TPlayedBack& played_;
    const std::function<void(std::int64_t)>& afterTick_;
    std::int64_t ticks_ = 0;
};

}  // namespace

TPlayedBack PlayBack(const std::string& path, const std::function<void(std::int64_t)>& afterTick) {
    TPlayedBack played;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        played.result = {TReplayResult::TKind::Damaged, "cannot open"};
        return played;
    }
    TReplayReader reader(file);
    const std::optional<std::string> problem = reader.ReadHeader();
    // Tells an unreadable header from damage found later, since both can come out as Damaged.
    played.headerRead = !problem;
    if (problem) {
        played.result = {TReplayResult::TKind::Damaged, *problem};
    } else {
        TCollectingStage stage(played, afterTick);
        TReplay replay(reader, stage);
        played.result = replay.Play();
        played.ticks = replay.Ticks();
        played.checks = replay.Checks();
        // Read from the rules' globals straight after Play, before another game overwrites them;
        // without a header they stay 0.
        played.kills = kills;
        played.shots = shots;
    }
    std::fclose(file);
    return played;
}
