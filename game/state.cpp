// The game state itself, its one-time set-up, a new game and the removal of pool entries.
#include "game/game.h"
#include "game/random.h"
#include "game/window_services.h"

Tplayer player;
std::array<Tbullet, MaxBullets + 1> bullets;
std::array<Tmonster, MaxMonsters + 1> monsters;

std::int32_t bulletCount;
std::int32_t monsterCount;
std::int32_t kills;
std::int32_t shots;
std::int32_t spawnLevel;

std::uint32_t spawnTimer;
std::uint32_t levelTimer;
std::uint32_t reloadTimer;

bool fireRequested;
bool paused;
bool reloading;
bool heldW, heldA, heldS, heldD;

namespace {

// The player at its start place and every counter, clock and flag of a fresh game.
void ResetPlayerAndCounters() {
    player.x = StartX;
    player.y = StartY;
    player.dirX = 0;
    player.dirY = 0;
    player.mouseX = StartMouseX;
    player.mouseY = StartMouseY;
    AimPlayer();  // straight up
    player.ammo = MagazineSize;
    reloading = false;
    reloadTimer = 0;
    paused = false;
    bulletCount = 0;
    monsterCount = 0;
    spawnTimer = 0;
    kills = 0;
    shots = 0;
    heldW = heldS = heldA = heldD = false;
    levelTimer = 0;
    spawnLevel = 3;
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
