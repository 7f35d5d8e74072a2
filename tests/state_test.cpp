// The start-up state and the removal of pool entries.
#include "fakes.h"
#include "fresh_game.h"

namespace {

using StateTest = GameTest;

// The fixture has already run the start-up, so the test only looks at the result.
TEST_F(StateTest, StartUpGivesAnEmptyFieldAndAFullMagazine) {
    EXPECT_EQ(random.randomizations, 1);
    EXPECT_FALSE(fireRequested);
    ExpectFreshGame();
}

TEST_F(StateTest, StartUpZeroesEveryPoolObject) {
    // The pools count from 1, so index MaxBullets is the last slot, the one a loop ending too
    // early would miss.
    bullets[MaxBullets].x = 7;
    monsters[MaxMonsters].radius = 7;
    SetUpGame();
    EXPECT_EQ(bullets[MaxBullets].x, 0.0);
    EXPECT_EQ(monsters[MaxMonsters].radius, 0);
}

TEST_F(StateTest, DeletingABulletMovesTheLaterOnesDownAndLeavesTheLastSlotAsItWas) {
    // Every field is a multiple of k, so any value tells which entry it came from. After entry 3
    // goes, slots 3 and 4 hold the former 4 and 5.
    for (int k = 1; k <= 5; ++k) AddBullet(k, 10.0 * k, k, -k, 100 * k);
    DeleteBullet(3);
    ASSERT_EQ(bulletCount, 4);
    const double expectedX[] = {1, 2, 4, 5};
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        const double was = expectedX[k - 1];
        EXPECT_EQ(bullets[k].x, was);
        EXPECT_EQ(bullets[k].y, 10 * was);
        EXPECT_EQ(bullets[k].vx, was);
        EXPECT_EQ(bullets[k].vy, -was);
        EXPECT_EQ(bullets[k].age, 100 * was);
    }
    EXPECT_EQ(bullets[5].x, 5.0);  // the old values of the former entry 5
    EXPECT_EQ(bullets[5].age, 500);

    // Slot 5 still holds age 500 and x 5, so the new bullet must overwrite both.
    fireRequested = true;  // the next addition reuses slot 5
    SimulationTick();
    EXPECT_EQ(bulletCount, 5);
    EXPECT_EQ(bullets[5].age, 0);
    EXPECT_EQ(bullets[5].x, 300.0);
}

TEST_F(StateTest, DeletingAMonsterMovesEveryField) {
    // The two monsters differ in every field, so a field left out of the move would keep the first
    // one's value and fail.
    AddMonster(1, 2, 6, 3, 4, 5.5).color = clBlue;
    AddMonster(10, 20, 30, -9, 40, 6.5).color = clLime;
    DeleteMonster(1);
    ASSERT_EQ(monsterCount, 1);
    const Tmonster& m = monsters[1];
    EXPECT_EQ(m.x, 10.0);
    EXPECT_EQ(m.y, 20.0);
    EXPECT_EQ(m.radius, 30);
    EXPECT_EQ(m.dx, -9);
    EXPECT_EQ(m.dy, 40);
    EXPECT_EQ(m.speed, 6.5);
    EXPECT_EQ(m.color, clLime);
}

// With no later entry to move down, only the count drops; the count alone decides which slots are
// live.
TEST_F(StateTest, DeletingTheOnlyEntryLeavesItsValues) {
    AddMonster(42, 43, 9);
    DeleteMonster(1);
    EXPECT_EQ(monsterCount, 0);
    EXPECT_EQ(monsters[1].x, 42.0);
    EXPECT_EQ(monsters[1].radius, 9);
}

}  // namespace
