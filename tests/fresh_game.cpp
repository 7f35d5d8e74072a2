// What a fresh game holds, in one table that the tests of the set-up and of a new game share.
#include "fresh_game.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/game.h"

namespace {

// One field: its name, how to read it, and what a new game sets it to. The values are written
// out, not taken from the game's constants, so that a changed constant shows.
struct TFreshField {
    std::string_view name;
    double (*now)();
    double fresh;
};

constexpr TFreshField FreshFields[] = {
    {"player.x", []() -> double { return player.x; }, 300},
    {"player.y", []() -> double { return player.y; }, 266},
    {"player.ammo", []() -> double { return player.ammo; }, 12},
    {"player.dirX", []() -> double { return player.dirX; }, 0},
    {"player.dirY", []() -> double { return player.dirY; }, 0},
    {"player.mouseX", []() -> double { return player.mouseX; }, 300},
    {"player.mouseY", []() -> double { return player.mouseY; }, 236},
    {"player.aimX", []() -> double { return player.aimX; }, 0},  // straight up, 22 long
    {"player.aimY", []() -> double { return player.aimY; }, -22},
    {"bulletCount", []() -> double { return bulletCount; }, 0},
    {"monsterCount", []() -> double { return monsterCount; }, 0},
    {"kills", []() -> double { return kills; }, 0},
    {"shots", []() -> double { return shots; }, 0},
    {"spawnLevel", []() -> double { return spawnLevel; }, 3},
    {"spawnTimer", []() -> double { return spawnTimer; }, 0},
    {"levelTimer", []() -> double { return levelTimer; }, 0},
    {"reloadTimer", []() -> double { return reloadTimer; }, 0},
    {"paused", []() -> double { return paused; }, 0},
    {"reloading", []() -> double { return reloading; }, 0},
    {"heldW", []() -> double { return heldW; }, 0},
    {"heldA", []() -> double { return heldA; }, 0},
    {"heldS", []() -> double { return heldS; }, 0},
    {"heldD", []() -> double { return heldD; }, 0},
};

}  // namespace

void ExpectFreshGame(std::initializer_list<std::pair<std::string_view, double>> otherwise) {
    for (const auto& other : otherwise) {
        EXPECT_TRUE(std::any_of(std::begin(FreshFields), std::end(FreshFields),
                                [&](const TFreshField& field) { return field.name == other.first; }))
            << "no field " << other.first << " in a fresh game";
    }
    for (const TFreshField& field : FreshFields) {
        double expected = field.fresh;
        for (const auto& [name, value] : otherwise) {
            if (name == field.name) expected = value;
        }
        EXPECT_EQ(field.now(), expected) << field.name;
    }
}
