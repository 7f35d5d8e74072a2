// Spawning on the border, steering with the wobble, and walking.
#include <cmath>
#include <string>

#include "fakes.h"

namespace {

using MonsterTest = GameTest;

struct BorderCase {
    std::int32_t draw;
    double x, y;
    friend void PrintTo(const BorderCase& c, std::ostream* out) { *out << "draw " << c.draw; }
};

class SpawnPositionTest : public GameTest, public testing::WithParamInterface<BorderCase> {};

TEST_P(SpawnPositionTest, APerimeterDrawPlacesTheMonsterOnTheBorder) {
    random.Script({GetParam().draw});
    random.whenScriptEnds = 0;
    SpawnMonster();
    ASSERT_EQ(monsterCount, 1);
    EXPECT_EQ(monsters[1].x, GetParam().x);
    EXPECT_EQ(monsters[1].y, GetParam().y);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpawnPositionTest, testing::Values(
    BorderCase{0, 0, 0}, BorderCase{599, 599, 0},         // top
    BorderCase{600, 600, 0}, BorderCase{999, 600, 399},   // right
    BorderCase{1000, 0, 400}, BorderCase{1599, 599, 400}, // bottom
    BorderCase{1600, 0, 0}, BorderCase{1999, 0, 399}),    // left
    [](const testing::TestParamInfo<BorderCase>& c) { return "draw" + std::to_string(c.param.draw); });

class SpawnColorTest : public GameTest,
                       public testing::WithParamInterface<std::pair<std::int32_t, TColor>> {};

TEST_P(SpawnColorTest, TheColourDrawPicksFromATableWithGreenTwice) {
    random.Script({300, 0, 0, GetParam().first});
    random.whenScriptEnds = 0;
    SpawnMonster();
    EXPECT_EQ(monsters[1].color, GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpawnColorTest, testing::Values(
    std::pair{0, clGreen}, std::pair{1, clFuchsia}, std::pair{2, clGreen}, std::pair{3, clLime},
    std::pair{4, clOlive}, std::pair{5, clRed}, std::pair{6, clBlue}),
    [](const testing::TestParamInfo<std::pair<std::int32_t, TColor>>& c) {
        return "draw" + std::to_string(c.param.first);
    });

TEST_F(MonsterTest, SpawnDrawsPositionSpeedRadiusColourThenTheWobble) {
    // From (100, 0) the player at (300, 266) is down-right: a = atan(200 / 266).
    random.Script({100, 399999, 24, 6, 0});
    SpawnMonster();
    const double a = std::atan(200.0 / 266.0);
    ASSERT_EQ(random.bounds.size(), 5u);
    EXPECT_EQ(random.bounds[0], 2000);
    EXPECT_EQ(random.bounds[1], 400000);
    EXPECT_EQ(random.bounds[2], 25);
    EXPECT_EQ(random.bounds[3], 7);
    EXPECT_EQ(random.bounds[4], static_cast<std::int32_t>(std::nearbyint(1000 * a / 5)));
    const Tmonster& m = monsters[1];
    EXPECT_DOUBLE_EQ(m.speed, 6.99999);
    EXPECT_EQ(m.radius, 30);
    EXPECT_EQ(m.color, clBlue);
    EXPECT_GT(m.dx, 0);
    EXPECT_GT(m.dy, 0);
}

TEST_F(MonsterTest, SlowestAndSmallestDraws) {
    random.Script({300, 0, 0, 0});
    random.whenScriptEnds = 0;
    SpawnMonster();
    EXPECT_EQ(monsters[1].speed, 3.0);
    EXPECT_EQ(monsters[1].radius, 6);
}

TEST_F(MonsterTest, AFullPoolSpawnsNothingAndDrawsNothing) {
    monsterCount = MaxMonsters;
    SpawnMonster();
    EXPECT_EQ(monsterCount, MaxMonsters);
    EXPECT_TRUE(random.bounds.empty());
}

struct SteerCase {
    const char* what;
    friend void PrintTo(const SteerCase& c, std::ostream* out) { *out << c.what; }
    double x, y;            // monster centre; the player is at (300, 266)
    std::int32_t radius;
    std::optional<std::int32_t> wobbleBound;  // the n of the wobble draw, if one is made
    std::int32_t wobbleDraw;
    std::int32_t dx, dy;
};

class SteerMonsterTest : public GameTest, public testing::WithParamInterface<SteerCase> {};

TEST_P(SteerMonsterTest, HeadsForThePlayerWithAWobble) {
    const SteerCase& c = GetParam();
    AddMonster(c.x, c.y, c.radius, 99, 99);
    random.Script({c.wobbleDraw});
    SteerMonster(1);
    if (c.wobbleBound) {
        EXPECT_EQ(random.bounds, std::vector<std::int32_t>{*c.wobbleBound});
    } else {
        EXPECT_TRUE(random.bounds.empty());
    }
    EXPECT_EQ(monsters[1].dx, c.dx);
    EXPECT_EQ(monsters[1].dy, c.dy);
}

INSTANTIATE_TEST_SUITE_P(Cases, SteerMonsterTest, testing::Values(
    // Straight above: angle 0, nothing to wobble; L = round(1.5 × 10) = 15.
    SteerCase{"straight above", 300, 0, 10, std::nullopt, 0, 0, 15},
    // On the player's row to its left: exactly (L, 0), no draw.
    SteerCase{"same row left", 100, 266, 10, std::nullopt, 0, 15, 0},
    SteerCase{"same row right", 500, 266, 10, std::nullopt, 0, -15, 0},
    // L = round(10.5) = 10 and round(13.5) = 14: halves to even.
    SteerCase{"radius 7", 300, 0, 7, std::nullopt, 0, 0, 10},
    SteerCase{"radius 9", 300, 0, 9, std::nullopt, 0, 0, 14},
    // The offset 0.5 rounds to 0: straight down, no draw.
    SteerCase{"offset half rounds to even", 299.5, 0, 10, std::nullopt, 0, 0, 15},
    // At 45°: t = π/20, n = 157, the angle spans 0.628 to 0.940.
    SteerCase{"45 degrees, least wobble", 200, 166, 10, 157, 0, 9, 12},
    SteerCase{"45 degrees, most wobble", 200, 166, 10, 157, 156, 12, 9},
    SteerCase{"45 degrees up-left", 400, 366, 10, 157, 0, -9, -12},
    // Near the horizontal the wobble can pass π/2: the vector folds back, still downward.
    SteerCase{"past the horizontal", 0, 216, 10, 281, 280, 15, 2}),
    CaseName());

TEST_F(MonsterTest, WalksTwentyTwoTimesItsSpeedPixelsPerSecondAlongItsHeading) {
    AddMonster(100, 100, 30, 3, 4, 5.0);  // heading length 5
    AddMonster(100, 100, 6, 30, 40, 5.0); // same direction, ten times as long
    random.Script({1, 1});
    MoveMonsters(20);
    for (int k = 1; k <= 2; ++k) {
        SCOPED_TRACE(k);
        EXPECT_DOUBLE_EQ(monsters[k].x, 100 + 22 * 5.0 * 0.02 * 0.6);
        EXPECT_DOUBLE_EQ(monsters[k].y, 100 + 22 * 5.0 * 0.02 * 0.8);
    }
    EXPECT_EQ(random.bounds, (std::vector<std::int32_t>{30, 30}));
}

TEST_F(MonsterTest, ADrawOfZeroTurnsTheMonsterTowardThePlayerAgain) {
    // Both walk right with the player straight below; a zero time step keeps them in place.
    AddMonster(300, 100, 10, 15, 0);
    AddMonster(300, 100, 10, 15, 0);
    random.Script({1, 0});  // the first keeps its heading, the second turns (no wobble at 0)
    MoveMonsters(0);
    EXPECT_EQ(monsters[1].dx, 15);
    EXPECT_EQ(monsters[1].dy, 0);
    EXPECT_EQ(monsters[2].dx, 0);
    EXPECT_EQ(monsters[2].dy, 15);
}

TEST_F(MonsterTest, AMonsterWithoutHeadingStandsStillUntilItTurns) {
    // Spawned on the player's rounded centre into a slot that never held a heading.
    player.x = 300.4;
    player.y = 0;
    random.Script({300, 0, 0, 0});
    SpawnMonster();
    ASSERT_EQ(monsters[1].dx, 0);
    ASSERT_EQ(monsters[1].dy, 0);
    random.Script({1});
    MoveMonsters(20);
    EXPECT_EQ(monsters[1].x, 300.0);
    EXPECT_EQ(monsters[1].y, 0.0);
    player.y = 100;  // once the player has moved, the next turn gives it a heading
    random.Script({0});
    MoveMonsters(20);
    EXPECT_EQ(monsters[1].dx, 0);
    EXPECT_EQ(monsters[1].dy, 9);  // radius 6
    EXPECT_TRUE(std::isfinite(monsters[1].x) && std::isfinite(monsters[1].y));
}

}  // namespace
