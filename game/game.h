// The game state and its rules: records, constants, pools and the procedures over them.
#pragma once

#include <array>
#include <cstdint>

#include "platform/vocabulary.h"

// Field and game constants; units are pixels, milliseconds and pixels per second.
inline constexpr std::int32_t FieldWidth = 600;
inline constexpr std::int32_t FieldHeight = 400;
inline constexpr std::int32_t PlayerRadius = 15;
inline constexpr std::int32_t AimLength = 22;    // length of the player's gun vector
inline constexpr std::int32_t MagazineSize = 12;
inline constexpr std::int32_t MaxBullets = 5000;
inline constexpr std::int32_t MaxMonsters = 300;
inline constexpr std::int32_t BulletLife = 15000;   // a bullet older than this is removed
inline constexpr std::uint32_t ReloadTime = 1500;   // how long the reload key must be held
inline constexpr std::uint32_t SpawnPeriod = 1000;  // time between spawn waves
inline constexpr std::uint32_t LevelPeriod = 15000; // the wave bound grows once this is exceeded
inline constexpr std::int32_t BulletSpeedFactor = 15;  // bullet velocity = 15 × gun vector

// Where the player starts every game, and the point it aims at then (straight up).
inline constexpr double StartX = 300.0;
inline constexpr double StartY = 266.0;
inline constexpr std::int32_t StartMouseX = 300;
inline constexpr std::int32_t StartMouseY = 236;

struct Tplayer {
    double x;              // centre
    double y;
    std::int32_t ammo;     // rounds left in the magazine, 0..MagazineSize
    std::int32_t dirX;     // walking direction: -1 left, 0, +1 right
    std::int32_t dirY;     // walking direction: -1 up, 0, +1 down
    std::int32_t mouseX;   // aiming point: the last mouse point taken while not paused
    std::int32_t mouseY;
    std::int32_t aimX;     // gun vector from the centre to the muzzle
    std::int32_t aimY;
};

struct Tbullet {
    std::int32_t age;  // milliseconds since it was fired
    double x;          // the point used in the hit test; top-left of the drawn 5 × 5 dot
    double y;
    std::int32_t vx;   // velocity in pixels per second
    std::int32_t vy;
};

struct Tmonster {
    std::int32_t dx;      // heading toward where the player was at the last steering,
    std::int32_t dy;      //   about 1.5 × radius long
    std::int32_t radius;  // 6..30
    double speed;         // speed factor, 3 <= speed < 7; walks 22 × speed pixels per second
    double x;             // centre
    double y;
    TColor color;         // outline and heading-line colour
};

// The pools are indexed from 1; entries 1..count are live, slot 0 is never used.
// Every slot keeps its own object for the whole run: removal moves values, not objects.
extern Tplayer player;
extern std::array<Tbullet, MaxBullets + 1> bullets;
extern std::array<Tmonster, MaxMonsters + 1> monsters;

extern std::int32_t bulletCount;
extern std::int32_t monsterCount;
extern std::int32_t kills;   // monsters killed in this game
extern std::int32_t shots;   // rounds fired in this game
extern std::int32_t spawnLevel;  // upper bound of one spawn wave

// Millisecond clocks, compared as unsigned numbers.
extern std::uint32_t spawnTimer;   // since the last spawn wave
extern std::uint32_t levelTimer;   // since spawnLevel last grew
extern std::uint32_t reloadTimer;  // how long the reload key has been held

extern bool fireRequested;  // a round was fired; its bullet is created at the next tick
extern bool paused;         // the simulation timer is off
extern bool reloading;      // the reload key is held and a reload is running
extern bool heldW, heldA, heldS, heldD;

// Lifecycle: the one-time set-up at program start (before any window exists) and a new game.
void SetUpGame();
void NewGame();

// Pools: remove live entry k (1 <= k <= count), keeping the order of the others.
void DeleteBullet(std::int32_t k);
void DeleteMonster(std::int32_t k);

// One step of the simulation timer.
void SimulationTick();
void MoveBullet(Tbullet& b, std::int32_t dt);

// Turns an offset (ox, oy) toward a target into a vector of about `length` pixels along it,
// stored in (hx, hy); for a zero offset the vector stays as it was. `wobble`, when given,
// perturbs the angle from the vertical axis before the vector is formed.
using TAngleWobble = double (*)(double angle);
void HeadingRule(std::int32_t ox, std::int32_t oy, std::int32_t length,
                 std::int32_t& hx, std::int32_t& hy, TAngleWobble wobble = nullptr);
void AimPlayer();
void MovePlayer();

void SpawnMonster();
void SteerMonster(std::int32_t k);
void MoveMonsters(std::int32_t dt);

void CheckCaught();
void CheckHits();
