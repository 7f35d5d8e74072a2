// Recording a game and verifying one take no heap allocation per tick.
#include <gtest/gtest.h>

#include <cstdio>

#include "allocation_count.h"
#include "busy_recording.h"
#include "game/game.h"
#include "game/rules_host.h"
#include "replay/replay.h"
#include "replay_files.h"

namespace {

// The count covers PlayBusyTick alone, so opening the file, setting up the game and the last write
// in End stay out of the sum, while whatever the recorder does during a tick is in it.
TEST(ReplayAllocations, RecordingAddsNoAllocationToATick) {
    const TScratchFolder scratch;
    TReplayWriter writer;
    ASSERT_FALSE(writer.Create(scratch.File("counted.csr"), false,
                               {.programVersion = "test", .seed = 9, .tickLength = 20, .checkInterval = CheckInterval}));
    std::uint64_t now = 0;
    TRecorder recorder(writer, 9, [&now] { return now; }, [](const std::string&) {});
    TQuietWindow window;
    const TRulesHostScope host({.random = &recorder});
    recorder.StandBefore(window);
    SetUpGame();
    long allocations = 0;
    // At 20 ms a tick this is 400 s of game time, in which at least one game has to end for the
    // report and the restart to be measured too.
    for (std::int64_t tick = 0; tick < 20000; ++tick) {
        now += 20;
        const TAllocationCount count;
        PlayBusyTick(tick);
        allocations += count.Count();
    }
    recorder.End();
    EXPECT_GT(window.reports, 0) << "no game ended, so no report and no new game was recorded";
    EXPECT_EQ(allocations, 0);
    EXPECT_FALSE(writer.Failed()) << writer.Problem();
}

TEST(ReplayAllocations, VerifyingTakesNoAllocationOnceTheFileIsOpen) {
    const TScratchFolder scratch;
    const std::string path = scratch.File("verified.csr");
    ASSERT_TRUE(RecordBusyGame(path, 20000, 21));
    std::FILE* file = std::fopen(path.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    TReplayReader reader(file);
    ASSERT_EQ(reader.ReadHeader(), std::nullopt);
    TReplayStage stage;
    TReplay replay(reader, stage);
    // Counting starts only here because opening the file, reading the header and building the
    // replay may allocate.
    const TAllocationCount count;
    const TReplayResult result = replay.Play();
    // Taken before fclose and the expectations, so that nothing they allocate is charged to the
    // replay.
    const long allocations = count.Count();
    std::fclose(file);
    EXPECT_EQ(result.kind, TReplayResult::TKind::Complete) << result.problem;
    EXPECT_EQ(replay.Ticks(), 20000);
    EXPECT_EQ(allocations, 0);
}

}  // namespace
