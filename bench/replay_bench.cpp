// Cost of recorded games: --verify of a 10-minute game (30 000 ticks), and a tick of busy play
// with and without recording. Each reports the heap allocations it made, per run or per tick.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "allocation_count.h"
#include "busy_recording.h"
#include "game/game.h"
#include "game/rules_host.h"
#include "replay/replay.h"

namespace {

constexpr std::int64_t TenMinutes = 30000;  // ticks of 20 ms

// A file of this process's own, so that two runs side by side never share one.
std::string ScratchFile(const char* name) {
    return (std::filesystem::temp_directory_path() / (std::to_string(getpid()) + "-" + name)).string();
}

// The whole of --verify but the printing: open, read the header, replay every item and check.
void BM_VerifyTenMinuteGame(benchmark::State& state) {
    const std::string path = ScratchFile("circle-shooter-bench-verify.csr");
    if (!RecordBusyGame(path, TenMinutes, 2026)) {
        state.SkipWithError("cannot write the recording");
        return;
    }
    long allocations = 0;
    std::int64_t ticks = 0;
    for (auto _ : state) {
        std::FILE* file = std::fopen(path.c_str(), "rb");
        TReplayReader reader(file);
        reader.ReadHeader();  // a file it cannot read does not play Complete, which is said below
        TReplayStage stage;
        TReplay replay(reader, stage);
        const TAllocationCount count;
        const TReplayResult result = replay.Play();
        allocations = count.Count();
        ticks = replay.Ticks();
        std::fclose(file);
        if (result.kind != TReplayResult::TKind::Complete) state.SkipWithError(result.problem.c_str());
    }
    state.counters["ticks"] = static_cast<double>(ticks);
    state.counters["allocations_in_replay"] = static_cast<double>(allocations);
    state.counters["times_real_time"] = benchmark::Counter(
        static_cast<double>(ticks) * 0.020 * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate);
    std::filesystem::remove(path);
}

// A tick of busy play with its input, recorded into a file or not.
void BusyTicks(benchmark::State& state, bool recorded) {
    const std::string path = ScratchFile("circle-shooter-bench-record.csr");
    TReplayWriter writer;
    if (writer.Create(path, true, {.programVersion = "bench", .seed = 1, .tickLength = 20, .checkInterval = CheckInterval})) {
        state.SkipWithError("cannot write the recording");
        return;
    }
    std::uint64_t now = 0;
    TRecorder recorder(writer, 1, [&now] { return now; }, [](const std::string&) {});
    TQuietWindow window;
    const TRulesHostScope host({.services = &window, .random = &recorder});
    if (recorded) recorder.StandBefore(window);
    SetUpGame();
    std::int64_t tick = 0;
    long allocations = 0;
    for (auto _ : state) {
        now += 20;
        const TAllocationCount count;
        PlayBusyTick(tick++);
        allocations += count.Count();
    }
    recorder.End();
    state.counters["allocations_per_tick"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
    std::filesystem::remove(path);
}

void BM_BusyTick(benchmark::State& state) { BusyTicks(state, false); }
void BM_RecordedBusyTick(benchmark::State& state) { BusyTicks(state, true); }

}  // namespace

BENCHMARK(BM_VerifyTenMinuteGame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BusyTick)->Unit(benchmark::kMicrosecond)->Iterations(TenMinutes);
BENCHMARK(BM_RecordedBusyTick)->Unit(benchmark::kMicrosecond)->Iterations(TenMinutes);
