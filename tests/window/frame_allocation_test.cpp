// Frames of busy play allocate nothing after the first: shapes, texts and the copy to the window.
#include <gtest/gtest.h>

#include "allocation_count.h"
#include "game/game.h"
#include "game_window.h"

namespace {

// The worst a frame can hold: every monster and bullet, the pause text, the bar, the count.
void FillTheField() {
    monsterCount = MaxMonsters;
    for (std::int32_t k = 1; k <= MaxMonsters; ++k) {
        monsters[static_cast<std::size_t>(k)] =
            Tmonster{.dx = 20, .dy = -15, .radius = 6 + k % 25, .speed = 3, .x = 2.0 * k,
                     .y = 1.3 * k, .color = k % 2 ? clRed : clGreen};
    }
    bulletCount = MaxBullets;
    for (std::int32_t k = 1; k <= MaxBullets; ++k) {
        bullets[static_cast<std::size_t>(k)] =
            Tbullet{.age = 0, .x = k % 600 + 0.3, .y = k % 397 + 0.6, .vx = 0, .vy = 0};
    }
    paused = true;
    reloading = true;
    reloadTimer = 700;
    kills = 42;
}

TEST_F(GameWindow, FramesAfterTheFirstAllocateNothing) {
    form->SetSimulationTimer(false);
    FillTheField();
    form->Timer1Timer();
    long allocations = 0;
    for (int frame = 0; frame < 200; ++frame) {
        for (std::int32_t k = 1; k <= MaxMonsters; ++k) monsters[static_cast<std::size_t>(k)].x += 0.5;
        reloadTimer = static_cast<std::uint32_t>(frame * 7);
        const TAllocationCount count;
        form->Timer1Timer();  // the scene into the buffer, and the buffer onto the window
        allocations += count.Count();
    }
    EXPECT_EQ(allocations, 0);
}

}  // namespace
