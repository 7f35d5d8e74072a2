// The game state itself, its one-time set-up, a new game and the removal of pool entries.
#include <string_view>
#include <type_traits>

#include "game/game.h"
#include "game/random.h"
#include "game/state_fields.h"
#include "game/window_services.h"

Tplayer player;
std::array<Tbullet, MaxBullets + 1> bullets;
std::array<Tmonster, MaxMonsters + 1> monsters;

#define GAME_DEFINE_GLOBAL(type, name, ...) type name;
GAME_COUNTERS(GAME_DEFINE_GLOBAL)
GAME_CLOCKS(GAME_DEFINE_GLOBAL)
GAME_FLAGS(GAME_DEFINE_GLOBAL)

namespace {

// Gives a field what a new game starts with, unless a rule of its own sets it.
constexpr auto ResetField = [](std::string_view, auto& field, auto fresh) {
    if constexpr (!std::is_same_v<decltype(fresh), TNotReset>) field = fresh;
};

// The player at its start place, aiming straight up, and every counter, clock and flag of a
// fresh game.
void ResetPlayerAndCounters() {
    ForEachPlayerField(ResetField);
    AimPlayer();
    ForEachCounter(ResetField);
    ForEachClock(ResetField);
    ForEachFlag(ResetField);
}

}  // namespace

void SetUpGame() {
    Randomize();
    fireRequested = false;
    // Every pool object exists from here on, all fields zero, for the whole run.
    bullets.fill(Tbullet{});
    monsters.fill(Tmonster{});
    ResetPlayerAndCounters();
}

// The request to fire and the values left in the pool objects stay as they are.
void NewGame() {
    Randomize();
    ResetPlayerAndCounters();
    WindowServices().SetSimulationTimer(true);
}

void DeleteBullet(std::int32_t k) {
    for (std::int32_t j = k; j < bulletCount; ++j) bullets[j] = bullets[j + 1];
    --bulletCount;
}

void DeleteMonster(std::int32_t k) {
    for (std::int32_t j = k; j < monsterCount; ++j) monsters[j] = monsters[j + 1];
    --monsterCount;
}
