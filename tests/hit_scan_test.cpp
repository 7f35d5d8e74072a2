// The fast distance tests give exactly the results of the plain comparison with the root.
#include <cmath>
#include <random>

#include "fakes.h"
#include "game/distance.h"
#include "state_copy.h"

namespace {

// Compares the game's distance and hit tests with straightforward versions that take the square
// root. CloserThan is tried on points within a few floating-point steps of the limit. CheckHits
// and PlainCheckHits each run on the same random scene, which TPools saves and puts back between
// them, and they must leave the same counts and the same survivors in the same slots.
bool PlainCloserThan(double x1, double y1, double x2, double y2, std::int32_t limit) {
    return std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2)) < limit;
}

TEST(CloserThanTest, AgreesWithTheRootOnAndAroundTheBoundary) {
    int checked = 0;
    for (std::int32_t limit = 1; limit <= 45; ++limit) {
        for (double angle = 0; angle < 6.3; angle += 0.05) {
            double distance = limit;
            // Starts eight representable numbers below the limit. The next loop climbs one at a
            // time, so step 8 is the limit itself and step 15 lies seven above it.
            for (int step = 0; step < 8; ++step) distance = std::nextafter(distance, 0.0);
            for (int step = 0; step < 16; ++step, distance = std::nextafter(distance, 99.0)) {
                const double x = 100 + distance * std::cos(angle);
                const double y = -50 + distance * std::sin(angle);
                ASSERT_EQ(CloserThan(100, -50, x, y, limit), PlainCloserThan(100, -50, x, y, limit))
                    << "limit " << limit << " at " << x << ", " << y;
                ++checked;
            }
        }
    }
    // Points exactly on the circle, whole-numbered: 3-4-5 triangles.
    for (std::int32_t n = 1; n <= 9; ++n) {
        // The comparison is strict: for n = 1 the distance is 5, which is not closer than 5 but is
        // closer than 6.
        EXPECT_FALSE(CloserThan(0, 0, 3 * n, 4 * n, 5 * n));
        EXPECT_TRUE(CloserThan(0, 0, 3 * n, 4 * n, 5 * n + 1));
    }
    EXPECT_GT(checked, 45 * 100);
}

// The hit test as the rules state it: a double loop over monsters and bullets with the root.
void PlainCheckHits() {
    for (std::int32_t i = 1; i <= monsterCount; ++i) {
        for (std::int32_t j = 1; j <= bulletCount; ++j) {
            const Tmonster& m = monsters[i];
            const Tbullet& b = bullets[j];
            if (m.radius > std::sqrt((m.x - b.x) * (m.x - b.x) + (m.y - b.y) * (m.y - b.y))) {
                DeleteBullet(j);
                DeleteMonster(i);
                ++kills;
                // Monster i is gone, so the scan must stop using it. The outer loop then moves to
                // i + 1, and a monster that took over slot i is not tested in this call; CheckHits
                // has to match that as well.
                break;
            }
        }
    }
}

using HitScanTest = GameTest;

TEST_F(HitScanTest, KillsTheSameMonstersWithTheSameBulletsAsThePlainLoop) {
    std::mt19937 draws(7);
    std::uniform_real_distribution<double> field(0, 120);
    std::uniform_int_distribution<std::int32_t> radius(6, 30);
    std::int32_t totalKills = 0;
    for (int scene = 0; scene < 300; ++scene) {
        SCOPED_TRACE(scene);
        SetUpGame();
        const auto monsterTotal = static_cast<std::int32_t>(draws() % 60);
        const auto bulletTotal = static_cast<std::int32_t>(draws() % 200);  // not whole blocks
        for (std::int32_t k = 0; k < monsterTotal; ++k) {
            AddMonster(field(draws), field(draws), radius(draws));
        }
        for (std::int32_t k = 0; k < bulletTotal; ++k) {
            // Every fourth bullet lies on a monster's circle, to the last bit where it can.
            if (k % 4 == 0 && monsterCount > 0) {
                const auto slot = draws() % static_cast<unsigned>(monsterCount);
                const Tmonster& m = monsters[1 + slot];
                const double angle = field(draws);
                AddBullet(m.x + m.radius * std::cos(angle), m.y + m.radius * std::sin(angle));
            } else {
                AddBullet(field(draws), field(draws));
            }
        }
        const TStateCopy before = TStateCopy::Take();
        PlainCheckHits();
        const TStateCopy expected = TStateCopy::Take();
        before.Restore();
        CheckHits();
        ASSERT_EQ(TStateCopy::Take().FirstDifference(expected), "");
        totalKills += kills;
    }
    EXPECT_GT(totalKills, 1000);  // the scenes were full of hits
}

}  // namespace
