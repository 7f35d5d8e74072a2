// The order of one tick and its consequences over many ticks: waves, levels, reloads, bullets.
#include "fakes.h"
#include "game/controls.h"

namespace {

class TickTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        random.whenScriptEnds = 0;  // waves of no monsters unless a test scripts them
    }
};

TEST_F(TickTest, ClocksRunOnAnEmptyFieldAndTheFiftiethTickDrawsAWave) {
    Ticks(49);
    EXPECT_EQ(spawnTimer, 980u);
    EXPECT_EQ(levelTimer, 980u);
    EXPECT_TRUE(random.bounds.empty());
    random.Script({2});
    SimulationTick();
    EXPECT_EQ(random.bounds.front(), 4);  // RandomInt(spawnLevel + 1)
    EXPECT_EQ(monsterCount, 2);
    EXPECT_EQ(spawnTimer, 0u);
    EXPECT_EQ(levelTimer, 1000u);
}

TEST_F(TickTest, AWaveOfNoMonstersStillRestartsTheSpawnClock) {
    Ticks(50);
    EXPECT_EQ(monsterCount, 0);
    EXPECT_EQ(spawnTimer, 0u);
    Ticks(50);
    EXPECT_EQ(random.bounds, (std::vector<std::int32_t>{4, 4}));
}

TEST_F(TickTest, TheWaveBoundGrowsEvery751Ticks) {
    Ticks(750);
    EXPECT_EQ(spawnLevel, 3);
    SimulationTick();
    EXPECT_EQ(spawnLevel, 4);
    EXPECT_EQ(levelTimer, 0u);
    Ticks(750);
    EXPECT_EQ(spawnLevel, 4);
    SimulationTick();
    EXPECT_EQ(spawnLevel, 5);
    EXPECT_EQ(random.bounds.back(), 5);
    Ticks(48);                           // the next wave is drawn from the new bound
    EXPECT_EQ(random.bounds.back(), 6);
}

TEST_F(TickTest, TheTickLengthIsTheTimersConfiguredInterval) {
    window.tickLength = 10;
    Ticks(3);
    EXPECT_EQ(spawnTimer, 30u);
    EXPECT_EQ(levelTimer, 30u);
}

TEST_F(TickTest, HoldingTheReloadKeyRefillsOnThe75thTick) {
    player.ammo = 5;
    KeyDown(KeySpace);
    Ticks(74);
    EXPECT_TRUE(reloading);
    EXPECT_EQ(reloadTimer, 1480u);
    EXPECT_EQ(player.ammo, 5);
    SimulationTick();
    EXPECT_FALSE(reloading);
    EXPECT_EQ(reloadTimer, 0u);
    EXPECT_EQ(player.ammo, 12);
}

TEST_F(TickTest, ReleasingTheReloadKeyEarlyLosesTheProgress) {
    player.ammo = 0;
    KeyDown(KeySpace);
    Ticks(70);
    KeyUp(KeySpace);
    EXPECT_EQ(reloadTimer, 0u);
    KeyDown(KeySpace);
    Ticks(74);
    EXPECT_EQ(player.ammo, 0);
    SimulationTick();
    EXPECT_EQ(player.ammo, 12);
}

TEST_F(TickTest, ARequestedRoundLeavesTheMuzzleAndFirstMovesInTheNextTick) {
    fireRequested = true;
    SimulationTick();
    ASSERT_EQ(bulletCount, 1);
    EXPECT_FALSE(fireRequested);
    EXPECT_EQ(bullets[1].x, 300.0);  // centre (300, 266) + gun (0, -22)
    EXPECT_EQ(bullets[1].y, 244.0);
    EXPECT_EQ(bullets[1].vx, 0);
    EXPECT_EQ(bullets[1].vy, -330);
    EXPECT_EQ(bullets[1].age, 0);
    SimulationTick();
    EXPECT_DOUBLE_EQ(bullets[1].y, 244.0 - 330 * 0.02);
    EXPECT_EQ(bullets[1].age, 20);
}

TEST_F(TickTest, ABulletFliesFor750TicksAndIsRemovedInThe751st) {
    fireRequested = true;
    SimulationTick();
    const double startY = bullets[1].y;
    Ticks(750);
    ASSERT_EQ(bulletCount, 1);
    EXPECT_EQ(bullets[1].age, 15000);  // exactly the life: it survives
    EXPECT_NEAR(bullets[1].y, startY - 750 * 6.6, 1e-6);
    SimulationTick();
    EXPECT_EQ(bulletCount, 0);
}

TEST_F(TickTest, BulletsPastTheirLifeAreAllRemovedInOneTick) {
    AddBullet(100, 1000, 0, 0, 14990);
    AddBullet(200, 1000, 0, 0, 100);
    AddBullet(300, 1000, 0, 0, 14995);
    AddBullet(400, 1000, 0, 0, 14980);  // reaches exactly 15000: survives
    SimulationTick();
    ASSERT_EQ(bulletCount, 2);
    EXPECT_EQ(bullets[1].x, 200.0);
    EXPECT_EQ(bullets[2].x, 400.0);
    EXPECT_EQ(bullets[2].age, 15000);
}

TEST_F(TickTest, AFullBulletPoolKeepsTheRequestUntilASlotIsFree) {
    for (int k = 0; k < MaxBullets; ++k) AddBullet(-1000, -1000);
    fireRequested = true;
    SimulationTick();
    EXPECT_EQ(bulletCount, MaxBullets);
    EXPECT_TRUE(fireRequested);
    DeleteBullet(1);
    SimulationTick();
    EXPECT_EQ(bulletCount, MaxBullets);
    EXPECT_FALSE(fireRequested);
    EXPECT_EQ(bullets[MaxBullets].age, 0);
}

TEST_F(TickTest, TheFirstStepsRunInOrderWalkMonstersBulletsFire) {
    // The player walks first, so the bullet leaves the muzzle of the moved player; the monster
    // moves before the hit test, so a bullet that it walks onto kills it in the same tick.
    player.dirX = +1;
    player.mouseX = 1000;  // aim straight right
    player.mouseY = 266;
    fireRequested = true;
    AddMonster(350, 266, 10, -1, 0, 5.0);  // walks 2.2 px left per tick
    AddBullet(339, 266, 0, 0);             // 11 px away before the monster moves, 8.8 after
    random.Script({1});                    // the monster does not turn
    SimulationTick();
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(monsterCount, 0);
    ASSERT_EQ(bulletCount, 1);
    EXPECT_EQ(bullets[1].x, 304.0 + 22);
}

}  // namespace
