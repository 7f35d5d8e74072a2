// The invariants of the game state, checked after every step of a fuzzed or scripted run.
#include "invariants.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "game/game.h"

namespace {

// Compares the global game state and the observation of the last step with fixed rules, one after
// another. The first rule that fails prints its text to stderr and aborts, so later rules go
// unchecked. The counts must come before the loops, which use them as their index bounds.
void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "broken invariant: %s\n", what);
    std::abort();
}

bool IsDirection(std::int32_t d) { return d == -1 || d == 0 || d == 1; }

bool IsFinite(double x, double y) { return std::isfinite(x) && std::isfinite(y); }

}  // namespace

void CheckInvariants(const TStepObservation& step) {
    Require(bulletCount >= 0 && bulletCount <= MaxBullets, "bulletCount within 0..5000");
    Require(monsterCount >= 0 && monsterCount <= MaxMonsters, "monsterCount within 0..300");
    Require(player.ammo >= 0 && player.ammo <= MagazineSize, "ammo within 0..12");
    // A full magazine has nothing to reload, and a reload that ends fills it.
    Require(!reloading || player.ammo < MagazineSize, "reloading only with fewer than 12 rounds");
    Require(IsDirection(player.dirX) && IsDirection(player.dirY), "dirX and dirY in -1, 0, 1");
    Require(IsFinite(player.x, player.y), "the player's position is finite");
    for (std::int32_t j = 1; j <= bulletCount; ++j) {
        Require(IsFinite(bullets[j].x, bullets[j].y), "every live bullet's position is finite");
    }
    for (std::int32_t k = 1; k <= monsterCount; ++k) {
        Require(IsFinite(monsters[k].x, monsters[k].y), "every live monster's position is finite");
    }
    Require(!(paused && step.simulationTimerOn), "the simulation timer is off while paused");
    Require(step.allocations == 0, "the rules allocate nothing");
}
