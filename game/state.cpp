// The game state itself, its one-time set-up and the removal of pool entries.
#include "game/game.h"
#include "game/random.h"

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

void SetUpGame() {
    Randomize();
    fireRequested = false;
    player = Tplayer{.x = StartX, .y = StartY, .ammo = MagazineSize, .dirX = 0, .dirY = 0,
                     .mouseX = StartMouseX, .mouseY = StartMouseY, .aimX = 0, .aimY = -AimLength};
    reloading = false;
    paused = false;
    bulletCount = 0;
    monsterCount = 0;
    spawnTimer = 0;
    levelTimer = 0;
    reloadTimer = 0;
    kills = 0;
    spawnLevel = 3;
    // Every pool object exists from here on, all fields zero, for the whole run.
    bullets.fill(Tbullet{});
    monsters.fill(Tmonster{});
    heldW = heldS = heldA = heldD = false;
    shots = 0;
}

void DeleteBullet(std::int32_t k) {
    for (std::int32_t j = k; j < bulletCount; ++j) bullets[j] = bullets[j + 1];
    --bulletCount;
}

void DeleteMonster(std::int32_t k) {
    for (std::int32_t j = k; j < monsterCount; ++j) monsters[j] = monsters[j + 1];
    --monsterCount;
}
