// One step of the simulation timer: the fixed order in which the world advances.
#include "game/game.h"
#include "game/random.h"
#include "game/window_services.h"

namespace {

// Tick length in milliseconds: the simulation timer's configured interval, never measured.
std::int32_t TickLength() { return WindowServices().TickLength(); }

std::uint32_t TickLengthAsClock() { return static_cast<std::uint32_t>(TickLength()); }

void AgeBullets(std::int32_t dt) {
    for (std::int32_t j = 1; j <= bulletCount; ++j) bullets[j].age += dt;
}

// Removes every bullet past its life. After a removal the search goes on at the same index,
// which now holds the next bullet: the ones before it were already found young.
void ExpireBullets() {
    std::int32_t j = 1;
    while (j <= bulletCount) {
        if (bullets[j].age > BulletLife) {
            DeleteBullet(j);
        } else {
            ++j;
        }
    }
}

void FlyBullets(std::int32_t dt) {
    for (std::int32_t j = 1; j <= bulletCount; ++j) MoveBullet(bullets[j], dt);
}

// A requested round leaves the muzzle; with a full pool the request waits for a free slot.
void FireBullet() {
    if (!fireRequested || bulletCount >= MaxBullets) return;
    ++bulletCount;
    Tbullet& b = bullets[bulletCount];
    b.x = player.x + player.aimX;
    b.y = player.y + player.aimY;
    b.age = 0;
    b.vx = BulletSpeedFactor * player.aimX;
    b.vy = BulletSpeedFactor * player.aimY;
    fireRequested = false;
}

void SpawnWave() {
    const std::int32_t n = RandomInt(spawnLevel + 1);
    for (std::int32_t i = 0; i < n; ++i) SpawnMonster();
    spawnTimer = 0;
}

}  // namespace

void MoveBullet(Tbullet& b, std::int32_t dt) {
    b.x += b.vx * (dt / 1000.0);
    b.y += b.vy * (dt / 1000.0);
}

void SimulationTick() {
    MovePlayer();
    MoveMonsters(TickLength());
    AgeBullets(TickLength());
    ExpireBullets();
    FlyBullets(TickLength());
    FireBullet();
    // The catch test may end the game and start a new one; the rest runs on what it left.
    CheckCaught();
    CheckHits();
    spawnTimer += TickLengthAsClock();
    levelTimer += TickLengthAsClock();
    if (levelTimer > LevelPeriod) {
        ++spawnLevel;
        levelTimer = 0;
    }
    if (spawnTimer >= SpawnPeriod) SpawnWave();
    if (reloading) reloadTimer += TickLengthAsClock();
    if (reloadTimer >= ReloadTime) {
        reloadTimer = 0;
        player.ammo = MagazineSize;
        reloading = false;
    }
}
