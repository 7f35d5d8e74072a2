// Busy play must not touch the heap: every object exists from start-up on.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <new>

#include "busy_play.h"
#include "game/game.h"

namespace {

bool counting = false;
long allocations = 0;

void* CountedAllocation(std::size_t size) {
    if (counting) ++allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

TEST(AllocationTest, TheCounterSeesAnAllocation) {
    allocations = 0;
    counting = true;
    const auto* p = new int(7);
    counting = false;
    delete p;
    EXPECT_EQ(allocations, 1);
}

TEST(AllocationTest, BusyPlayAllocatesNothing) {
    TQuietWindow window;
    SetWindowServices(&window);
    TSeededRandom random(2026);
    SetRandomSource(&random);
    SetUpGame();

    std::int32_t mostMonsters = 0, mostBullets = 0;
    std::int32_t mostKills = 0;
    allocations = 0;
    for (std::int64_t tick = 0; tick < 50000; ++tick) {
        if (spawnLevel < 40) spawnLevel = 40;  // crowded waves, in every game
        counting = true;
        PlayBusyTick(tick);
        counting = false;
        mostMonsters = std::max(mostMonsters, monsterCount);
        mostBullets = std::max(mostBullets, bulletCount);
        mostKills = std::max(mostKills, kills);
    }
    SetWindowServices(nullptr);
    SetRandomSource(nullptr);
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

void* operator new(std::size_t size) { return CountedAllocation(size); }
void* operator new[](std::size_t size) { return CountedAllocation(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
