// What a fresh game holds, in one table that the tests of the set-up and of a new game share.
#include "fresh_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "game/state_fields.h"

namespace {

// What a new game sets each field of the state's lists to, by the field's name. The values are
// written out, not taken from the game's constants, so that a changed constant shows; a field
// the lists gain without a value here fails every test of a fresh game.
struct TFreshValue {
    std::string_view name;
    std::optional<double> fresh;  // none: a new game leaves the field as it was
};

constexpr TFreshValue FreshValues[] = {
    {"player.x", 300},
    {"player.y", 266},
    {"player.ammo", 12},
    {"player.dirX", 0},
    {"player.dirY", 0},
    {"player.mouseX", 300},
    {"player.mouseY", 236},
    {"player.aimX", 0},  // straight up, 22 long
    {"player.aimY", -22},
    {"bulletCount", 0},
    {"monsterCount", 0},
    {"kills", 0},
    {"shots", 0},
    {"spawnLevel", 3},
    {"spawnTimer", 0},
    {"levelTimer", 0},
    {"reloadTimer", 0},
    {"fireRequested", std::nullopt},  // a round fired just before still comes
    {"paused", 0},
    {"reloading", 0},
    {"heldW", 0},
    {"heldA", 0},
    {"heldS", 0},
    {"heldD", 0},
};

}  // namespace

void ExpectFreshGame(std::initializer_list<std::pair<std::string_view, double>> otherwise) {
    std::vector<std::string_view> seen;
    const auto expectFresh = [&](std::string_view name, const auto& field, auto&&...) {
        seen.push_back(name);
        const auto value = std::find_if(std::begin(FreshValues), std::end(FreshValues),
                                        [&](const TFreshValue& fresh) { return fresh.name == name; });
        if (value == std::end(FreshValues)) {
            ADD_FAILURE() << "no fresh value written for " << name;
            return;
        }
        std::optional<double> expected = value->fresh;
        for (const auto& [other, otherValue] : otherwise) {
            if (other == name) expected = otherValue;
        }
        if (expected) {
            EXPECT_EQ(static_cast<double>(field), *expected) << name;
        }
    };
    ForEachPlayerField(expectFresh);
    ForEachCounter(expectFresh);
    ForEachClock(expectFresh);
    ForEachFlag(expectFresh);
    for (const auto& other : otherwise) {
        EXPECT_NE(std::find(seen.begin(), seen.end(), other.first), seen.end())
            << "no field " << other.first << " in a fresh game";
    }
    for (const TFreshValue& fresh : FreshValues) {
        EXPECT_NE(std::find(seen.begin(), seen.end(), fresh.name), seen.end())
            << "a fresh value for " << fresh.name << ", which the state has not";
    }
}
