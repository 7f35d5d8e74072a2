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

// The state's fields, each written once, in these lists; the declarations below, the reset, the
// state's check values and the tests all read them, so a field added here is in every one of them.
// They go part by part, and each part's check value hashes its fields in the order given here, so
// that any change to a list changes the recordings' check values. FIELD(type, name, fresh): fresh
// is what a new game sets the field to, or NotReset where a rule of its own sets it; the pools'
// records are FIELD(type, name), since the set-up zeroes them.
#define GAME_PLAYER_FIELDS(FIELD)                                                                 \
    FIELD(double, x, StartX) /* centre */                                                         \
    FIELD(double, y, StartY)                                                                      \
    FIELD(std::int32_t, ammo, MagazineSize) /* rounds left in the magazine, 0..MagazineSize */    \
    FIELD(std::int32_t, dirX, 0)            /* walking direction: -1 left, 0, +1 right */         \
    FIELD(std::int32_t, dirY, 0)            /* walking direction: -1 up, 0, +1 down */            \
    FIELD(std::int32_t, mouseX, StartMouseX) /* aiming point: the last mouse point taken while */ \
    FIELD(std::int32_t, mouseY, StartMouseY) /*   not paused */                                   \
    FIELD(std::int32_t, aimX, NotReset) /* gun vector from the centre to the muzzle: AimPlayer */ \
    FIELD(std::int32_t, aimY, NotReset)

#define GAME_BULLET_FIELDS(FIELD)                                                                 \
    FIELD(std::int32_t, age) /* milliseconds since it was fired */                                \
    FIELD(double, x)         /* the point of the hit test; top-left of the drawn 5 × 5 dot */     \
    FIELD(double, y)                                                                              \
    FIELD(std::int32_t, vx)  /* velocity in pixels per second */                                  \
    FIELD(std::int32_t, vy)

#define GAME_MONSTER_FIELDS(FIELD)                                                                \
    FIELD(std::int32_t, dx)     /* heading toward where the player was at the last steering, */   \
    FIELD(std::int32_t, dy)     /*   about 1.5 × radius long */                                   \
    FIELD(std::int32_t, radius) /* 6..30 */                                                       \
    FIELD(double, speed)        /* speed factor, 3 <= speed < 7; walks 22 × speed pixels per s */ \
    FIELD(double, x)            /* centre */                                                      \
    FIELD(double, y)                                                                              \
    FIELD(TColor, color)        /* outline and heading-line colour */

#define GAME_COUNTERS(FIELD)                                                                      \
    FIELD(std::int32_t, bulletCount, 0)                                                           \
    FIELD(std::int32_t, monsterCount, 0)                                                          \
    FIELD(std::int32_t, kills, 0)      /* monsters killed in this game */                         \
    FIELD(std::int32_t, shots, 0)      /* rounds fired in this game */                            \
    FIELD(std::int32_t, spawnLevel, 3) /* upper bound of one spawn wave */

// Millisecond clocks, compared as unsigned numbers.
#define GAME_CLOCKS(FIELD)                                                                        \
    FIELD(std::uint32_t, spawnTimer, 0)  /* since the last spawn wave */                          \
    FIELD(std::uint32_t, levelTimer, 0)  /* since spawnLevel last grew */                         \
    FIELD(std::uint32_t, reloadTimer, 0) /* how long the reload key has been held */

#define GAME_FLAGS(FIELD)                                                                         \
    FIELD(bool, fireRequested, NotReset) /* a round was fired; its bullet comes at the next tick, \
                                            even across a new game */                             \
    FIELD(bool, paused, false)           /* the simulation timer is off */                        \
    FIELD(bool, reloading, false)        /* the reload key is held and a reload is running */     \
    FIELD(bool, heldW, false)                                                                     \
    FIELD(bool, heldA, false)                                                                     \
    FIELD(bool, heldS, false)                                                                     \
    FIELD(bool, heldD, false)

// The fresh value of a field that the reset leaves to a rule of its own.
inline constexpr struct TNotReset {
} NotReset;

#define GAME_DECLARE_MEMBER(type, name, ...) type name;
#define GAME_DECLARE_GLOBAL(type, name, ...) extern type name;

struct Tplayer {
    GAME_PLAYER_FIELDS(GAME_DECLARE_MEMBER)
};

struct Tbullet {
    GAME_BULLET_FIELDS(GAME_DECLARE_MEMBER)
};

struct Tmonster {
    GAME_MONSTER_FIELDS(GAME_DECLARE_MEMBER)
};

// The pools are indexed from 1; entries 1..count are live, slot 0 is never used.
// Every slot keeps its own object for the whole run: removal moves values, not objects.
extern Tplayer player;
extern std::array<Tbullet, MaxBullets + 1> bullets;
extern std::array<Tmonster, MaxMonsters + 1> monsters;

GAME_COUNTERS(GAME_DECLARE_GLOBAL)
GAME_CLOCKS(GAME_DECLARE_GLOBAL)
GAME_FLAGS(GAME_DECLARE_GLOBAL)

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
