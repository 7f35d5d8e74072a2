// Busy play must not touch the heap: every object exists from start-up on.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "allocation_count.h"
#include "busy_play.h"
#include "game/game.h"
#include "game/rules_host.h"

namespace {

// One allocation of each kind that the compiler cannot leave out: the pointers escape through
// volatiles. C allocations count as well as operator new, since Qt's strings and lists use malloc.
void AllocateOnce() {
    int* volatile p = new int(7);
    delete p;
    void* volatile q = std::malloc(24);
    std::free(q);
}

TEST(AllocationTest, TheCounterSeesAllocationsUnlessPaused) {
    const TAllocationCount count;
    AllocateOnce();
    {
        const TAllocationPause pause;
        AllocateOnce();
        const TAllocationPause nested;
        AllocateOnce();
    }
    AllocateOnce();
    EXPECT_EQ(count.Count(), 4);
}

TEST(AllocationTest, BusyPlayAllocatesNothing) {
    TQuietWindow window;
    TSeededRandom random(2026);
    const TRulesHostScope host({.services = &window, .random = &random});
    SetUpGame();

    std::int32_t mostMonsters = 0, mostBullets = 0;
    std::int32_t mostKills = 0;
    long allocations = 0;
    for (std::int64_t tick = 0; tick < 50000; ++tick) {
        if (spawnLevel < 40) spawnLevel = 40;  // crowded waves, in every game
        const TAllocationCount count;
        PlayBusyTick(tick);
        allocations += count.Count();
        mostMonsters = std::max(mostMonsters, monsterCount);
        mostBullets = std::max(mostBullets, bulletCount);
        mostKills = std::max(mostKills, kills);
    }
    std::printf("games %d, most monsters %d, most bullets %d, most kills %d\n", window.reports + 1,
                mostMonsters, mostBullets, mostKills);

    EXPECT_EQ(allocations, 0);
    // The run was busy: the pools filled up, monsters died and games ended.
    EXPECT_GT(mostMonsters, 30);
    EXPECT_GT(mostBullets, 20);
    EXPECT_GT(mostKills, 5);
    EXPECT_GT(window.reports, 0);
}

}  // namespace
