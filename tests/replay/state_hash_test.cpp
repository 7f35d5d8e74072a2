// Every field of the game state counts in the check value of its part.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "game/state_fields.h"
#include "replay/state_hash.h"

namespace {

enum TPart { Player, Bullets, Monsters, Counters, Clocks, Flags, Random };

// A value other than the field's own, whatever its type.
template <class T>
T Other(T value) {
    if constexpr (std::is_same_v<T, bool>) {
        return !value;
    } else {
        return value + 1;
    }
}

class StateHashTest : public testing::Test {
protected:
    void SetUp() override {
        SetUpGame();
        // One live entry in each pool, so that their fields are hashed.
        bulletCount = 1;
        monsterCount = 1;
        before = CheckState(0, true);
    }

    // Changes the field, expects its part's check value to change, and puts it back.
    auto Plant(TPart part, const std::string& where) {
        return [this, part, where](std::string_view name, auto& field, auto&&...) {
            const auto was = field;
            field = Other(was);
            EXPECT_NE(CheckState(0, true)[part], before[part]) << where << name;
            field = was;
            EXPECT_EQ(CheckState(0, true), before) << where << name << " put back";
        };
    }

    TStateCheck before{};
};

TEST_F(StateHashTest, EveryFieldChangesItsPartsCheckValue) {
    ForEachPlayerField(Plant(Player, ""));
    ForEachField(bullets[1], Plant(Bullets, "bullets[1]."));
    ForEachField(monsters[1], Plant(Monsters, "monsters[1]."));
    ForEachCounter(Plant(Counters, ""));
    ForEachClock(Plant(Clocks, ""));
    ForEachFlag(Plant(Flags, ""));
    EXPECT_NE(CheckState(0, false)[Flags], before[Flags]) << "the simulation timer";
    EXPECT_NE(CheckState(1, true)[Random], before[Random]) << "the random source";
}

TEST_F(StateHashTest, OnlyLiveEntriesOfThePoolsCount) {
    bullets[2].x += 1;
    monsters[2].radius += 1;
    EXPECT_EQ(CheckState(0, true), before);
}

}  // namespace
