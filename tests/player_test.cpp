// The heading rule, the aim of the gun and the walk with its one-pixel-ahead walls.
#include <string>

#include "fakes.h"

namespace {

// Checks how the player aims and walks: HeadingRule turns an offset into a vector of a given
// length, AimPlayer points the gun at the mouse, and MovePlayer takes one step and aims again.
// Tables drive the first and the last, with each case carrying its expected result. AimPlayer and
// MovePlayer take no arguments and work on the shared player, so a test sets the fields it needs
// before the call.
struct HeadingCase {
    std::int32_t ox, oy, length;
    std::int32_t hx, hy;  // expected vector, starting from (7, -3)
    // "toward_3_minus4_length22": the offset toward the target and the length.
    std::string Name() const {
        // GoogleTest allows only letters, digits and underscores in the names of parameterized
        // tests, so a minus sign is spelled out: -4 becomes "minus4".
        const auto number = [](std::int32_t n) { return (n < 0 ? "minus" : "") + std::to_string(n < 0 ? -n : n); };
        return "toward_" + number(ox) + "_" + number(oy) + "_length" + std::to_string(length);
    }
    friend void PrintTo(const HeadingCase& c, std::ostream* out) { *out << c.Name(); }
};

class HeadingRuleTest : public testing::TestWithParam<HeadingCase> {};

TEST_P(HeadingRuleTest, PointsTowardTheTargetInWholePixels) {
    const HeadingCase& c = GetParam();
    // The vector goes in with a value and comes back changed. No other case expects (7, -3), so
    // the zero offset shows that it was left alone.
    std::int32_t hx = 7, hy = -3;
    HeadingRule(c.ox, c.oy, c.length, hx, hy);
    EXPECT_EQ(hx, c.hx);
    EXPECT_EQ(hy, c.hy);
}

// The offset is scaled to the length and each part rounded. For (-3, 4) the distance is 5, so 22 ×
// 3 / 5 = 13.2 gives -13 and 22 × 4 / 5 = 17.6 gives 18. Up is negative, as y grows downward.
INSTANTIATE_TEST_SUITE_P(Cases, HeadingRuleTest, testing::Values(
    HeadingCase{0, -30, 22, 0, -22},     // straight up
    HeadingCase{50, 0, 22, 22, 0},       // straight right
    HeadingCase{-50, 0, 22, -22, 0},     // straight left
    HeadingCase{0, 40, 22, 0, 22},       // straight down
    HeadingCase{5, 5, 22, 16, 16},       // 22 × sin(π/4) = 15.56
    HeadingCase{-5, -5, 22, -16, -16},
    HeadingCase{-3, 4, 22, -13, 18},     // 13.2 and 17.6
    HeadingCase{3, -4, 22, 13, -18},
    HeadingCase{-3, -4, 10, -6, -8},
    HeadingCase{0, 0, 22, 7, -3}),       // no direction: the vector stays
    [](const testing::TestParamInfo<HeadingCase>& c) { return c.param.Name(); });

TEST(AimPlayerTest, RoundsTheCentreHalfToEven) {
    // 266.5 rounds to 266, so the mouse point one pixel right lies on the centre's row.
    player.x = 300.0;
    // Rounded up to 267, the centre would lie one row below the mouse and the aim would be the
    // diagonal (16, -16).
    player.y = 266.5;
    player.mouseX = 301;
    player.mouseY = 266;
    AimPlayer();
    EXPECT_EQ(player.aimX, 22);
    EXPECT_EQ(player.aimY, 0);
}

TEST(AimPlayerTest, KeepsTheGunWhenTheMouseIsOnTheCentre) {
    // 120.4 rounds to 120, so the offset to the mouse is (0, 0) and the aim set below must
    // survive.
    player.x = 120.4;
    player.y = 80.0;
    player.mouseX = 120;
    player.mouseY = 80;
    player.aimX = -16;
    player.aimY = 16;
    AimPlayer();
    EXPECT_EQ(player.aimX, -16);
    EXPECT_EQ(player.aimY, 16);
}

struct WalkCase {
    const char* what;
    friend void PrintTo(const WalkCase& c, std::ostream* out) { *out << c.what; }
    double x, y;
    std::int32_t dirX, dirY;
    double newX, newY;
    std::int32_t newDirX, newDirY;
};

// GameTest takes no parameter itself, so the interface adds the cases to the fixture.
class MovePlayerTest : public GameTest, public testing::WithParamInterface<WalkCase> {};

TEST_P(MovePlayerTest, StepsFourPixelsInsideTheWalls) {
    const WalkCase& c = GetParam();
    player.x = c.x;
    player.y = c.y;
    player.dirX = c.dirX;
    player.dirY = c.dirY;
    MovePlayer();
    EXPECT_DOUBLE_EQ(player.x, c.newX);
    EXPECT_DOUBLE_EQ(player.y, c.newY);
    EXPECT_EQ(player.dirX, c.newDirX);
    EXPECT_EQ(player.dirY, c.newDirY);
}

// 4 / √2, the share of each axis in a diagonal step, so that such a step is also 4 pixels long.
constexpr double Diagonal = 2.8284271247461903;

// The wall test looks one pixel ahead, not the whole step. From x = 1.0 the next pixel is 0, still
// allowed, and the full step ends at -3; from 0.5 it is -0.5, so x stays and its direction becomes
// 0. In the corner case x is stopped first, and y then walks a full 4 pixels, not 2.83.
INSTANTIATE_TEST_SUITE_P(Cases, MovePlayerTest, testing::Values(
    WalkCase{"still", 300, 266, 0, 0, 300, 266, 0, 0},
    WalkCase{"right", 300, 266, +1, 0, 304, 266, +1, 0},
    WalkCase{"up", 300, 266, 0, -1, 300, 262, 0, -1},
    WalkCase{"up-left", 300, 266, -1, -1, 300 - Diagonal, 266 - Diagonal, -1, -1},
    WalkCase{"down-right", 300, 266, +1, +1, 300 + Diagonal, 266 + Diagonal, +1, +1},
    WalkCase{"left wall ahead", 0.5, 200, -1, 0, 0.5, 200, 0, 0},
    WalkCase{"left wall just reached", 1.0, 200, -1, 0, -3.0, 200, -1, 0},
    WalkCase{"beyond the left wall", -3.0, 200, -1, 0, -3.0, 200, 0, 0},
    WalkCase{"right wall ahead", 599.5, 200, +1, 0, 599.5, 200, 0, 0},
    WalkCase{"right wall just reached", 599.0, 200, +1, 0, 603.0, 200, +1, 0},
    WalkCase{"top wall ahead", 300, 0.5, 0, -1, 300, 0.5, 0, 0},
    WalkCase{"bottom wall just reached", 300, 399, 0, +1, 300, 403, 0, +1},
    WalkCase{"bottom wall ahead", 300, 399.5, 0, +1, 300, 399.5, 0, 0},
    WalkCase{"corner: x stopped, y walks straight", 0.5, 200, -1, -1, 0.5, 196, 0, -1}),
    CaseName());

TEST_F(GameTest, WalkingReAimsTheGunAtTheSamePoint) {
    player.mouseX = 304;
    player.mouseY = 166;
    // The test sets no position and relies on the one the fixture leaves: a step of 4 to the right
    // has to bring the player under the mouse at x 304.
    player.dirX = +1;
    MovePlayer();
    EXPECT_EQ(player.aimX, 0);  // the mouse point is now straight above
    EXPECT_EQ(player.aimY, -22);
}

}  // namespace
