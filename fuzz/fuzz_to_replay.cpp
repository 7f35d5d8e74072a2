// Turns an input of the event fuzzer into a recorded game, so that a finding can be watched
// with --replay and checked with --verify: fuzz_to_replay INPUT OUTPUT. The input's random draws
// are recorded one by one, as the file's header says; a tick takes 20 ms.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "event_input.h"
#include "game/game.h"
#include "game/rules_host.h"
#include "replay/recorder.h"

namespace {

constexpr std::uint32_t TickLength = 20;

// Each input played on the rules, which the recorder hears on the way in; a tick takes its time.
class TRecordingPlayer final : public TEventPlayer {
public:
    explicit TRecordingPlayer(std::uint64_t& now) : now_(now) {}
    void Play(const TInput& input) override {
        if (input.kind == TInputKind::Tick) now_ += TickLength;
        ApplyInput(input);
    }
    void PlayInBox(const TInput& input) override { ApplyInput(input); }

private:
    std::uint64_t& now_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: fuzz_to_replay FUZZER_INPUT RECORDING\n");
        return 2;
    }
    std::ifstream file(argv[1], std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "fuzz_to_replay: cannot read %s\n", argv[1]);
        return 1;
    }
    const std::vector<std::uint8_t> data{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    TReplayWriter writer;
    const TReplayHeader header{.programVersion = CIRCLE_SHOOTER_VERSION,
                               .tickLength = TickLength,
                               .checkInterval = CheckInterval,
                               .draws = TDrawSource::Recorded};
    if (auto problem = writer.Create(argv[2], true, header)) {
        std::fprintf(stderr, "fuzz_to_replay: %s: %s\n", argv[2], problem->c_str());
        return 1;
    }
    std::uint64_t now = 0;
    TRecorder recorder(writer, 0, [&now] { return now; }, [&argv](const std::string& problem) {
        std::fprintf(stderr, "fuzz_to_replay: %s: %s\n", argv[2], problem.c_str());
    });
    TBytes input(data.data(), data.size());
    TInputRandom random(input.Take(input.Bits(2)));
    recorder.RecordDrawsFrom(random);
    TRecordingPlayer events(now);
    TFuzzWindow window(input, events);
    const TRulesHostScope host({.random = &recorder});
    recorder.StandBefore(window);
    SetUpGame();
    PlayEvents(input, window, events);
    recorder.End();
    if (writer.Failed()) {
        std::fprintf(stderr, "fuzz_to_replay: %s: %s\n", argv[2], writer.Problem().c_str());
        return 1;
    }
    return 0;
}
