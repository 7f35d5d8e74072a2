// The hit test: each monster dies by the first bullet in pool order strictly inside its radius.
#include <algorithm>
#include <cstring>

#include "game/distance.h"
#include "game/game.h"

namespace {

// The live bullets' positions side by side (entry j - 1 for bullet j), taken at the start of
// the hit test and kept in step with its removals, so that the scan runs on whole vectors.
std::array<double, MaxBullets> bulletX;
std::array<double, MaxBullets> bulletY;

void TakeBulletPositions() {
    for (std::int32_t j = 1; j <= bulletCount; ++j) {
        bulletX[j - 1] = bullets[j].x;
        bulletY[j - 1] = bullets[j].y;
    }
}

// Removes bullet j from the pool and from the positions alike.
void RemoveBullet(std::int32_t j) {
    std::copy(bulletX.begin() + j, bulletX.begin() + bulletCount, bulletX.begin() + j - 1);
    std::copy(bulletY.begin() + j, bulletY.begin() + bulletCount, bulletY.begin() + j - 1);
    DeleteBullet(j);
}

// Two positions at once; the squares are the same numbers that the one-by-one test computes,
// so a block without a near square holds no hit.
using TLanes = double __attribute__((vector_size(2 * sizeof(double))));
constexpr std::int32_t LaneCount = 2;
constexpr std::int32_t ScanBlock = 16 * LaneCount;  // positions tested before one look at the result

// Whether any of the ScanBlock positions from `first` on is nearer than the limit, by squares.
bool AnyNear(std::int32_t first, double x, double y, double limitSquared) {
    using TLaneMask = decltype(TLanes{} < TLanes{});
    TLaneMask near{};
    for (std::int32_t k = first; k < first + ScanBlock; k += LaneCount) {
        TLanes bx, by;
        std::memcpy(&bx, &bulletX[k], sizeof bx);
        std::memcpy(&by, &bulletY[k], sizeof by);
        const TLanes dx = x - bx;
        const TLanes dy = y - by;
        near |= dx * dx + dy * dy < limitSquared;
    }
    return (near[0] | near[1]) != 0;
}

// The first live bullet strictly inside the monster's radius, or 0 for none.
std::int32_t FirstBulletInside(const Tmonster& m) {
    const double limitSquared = static_cast<double>(m.radius) * m.radius;
    for (std::int32_t first = 0; first < bulletCount; first += ScanBlock) {
        const std::int32_t end = std::min(first + ScanBlock, bulletCount);
        if (end - first == ScanBlock && !AnyNear(first, m.x, m.y, limitSquared)) continue;
        for (std::int32_t k = first; k < end; ++k) {
            if (CloserThan(m.x, m.y, bulletX[k], bulletY[k], m.radius)) return k + 1;
        }
    }
    return 0;
}

}  // namespace

void CheckHits() {
    TakeBulletPositions();
    // Both counts are read again at each index: a kill shortens both pools, and the monster
    // that slides into the freed slot is tested in the next tick.
    for (std::int32_t i = 1; i <= monsterCount; ++i) {
        const std::int32_t j = FirstBulletInside(monsters[i]);
        if (j == 0) continue;
        RemoveBullet(j);
        DeleteMonster(i);
        ++kills;
    }
}
