// The program's generator: its known draws, its bounds, its zero case, its replacement and the
// seed a new game takes.
#include <array>
#include <chrono>
#include <cstdlib>
#include <limits>

#include "fakes.h"
#include "game/rules_host.h"
#include "quick_catch.h"

namespace {

// SplitMix64 steps its state by this odd constant once for each 32-bit number it gives.
constexpr std::uint64_t Step = 0x9E3779B97F4A7C15u;

// Draws from seed 0 with the game's own bounds, worked out apart from the game's code: the first
// outputs of SplitMix64 from 0 are the well-known 0xE220A8397B1DCDAF, 0x6E789E6AA1B965F4,
// 0x06C45D188009454F, …; the draw is the high half times the bound, over 2^32
// (0xE220A839 × 4 / 2^32 = 3.53, so 3).
TEST(SeededGeneratorTest, GivesTheKnownDrawsFromSeedZero) {
    TSeededGenerator generator;
    generator.Seed(0);
    constexpr std::array<std::pair<std::int32_t, std::int32_t>, 6> boundAndDraw{{
        {4, 3}, {2800, 1208}, {400000, 10573}, {25, 24}, {7, 0}, {2147483647, 702926725}}};
    for (const auto& [bound, draw] : boundAndDraw) {
        SCOPED_TRACE(bound);
        EXPECT_EQ(generator.Next(bound), draw);
    }
    EXPECT_EQ(generator.State(), 6 * Step);  // one step a draw: none of them was rejected
}

// For a bound of 1431655766, 2^32 mod the bound is 1431655764 (0x55555554), so a third of the
// products are rejected. Seed 3's first is: 0x1D0B14E4 × the bound has a low half of 0x135CB898,
// below it; the draw is the second's high half (0xB3466F8A × the bound, over 2^32).
TEST(SeededGeneratorTest, DrawsAgainWhenTheProductWouldFavourSomeResults) {
    TSeededGenerator generator;
    generator.Seed(3);
    EXPECT_EQ(generator.Next(1431655766), 1002579246);
    EXPECT_EQ(generator.State(), 3 + 2 * Step);
}

TEST(SeededGeneratorTest, TheSameSeedGivesTheSameDraws) {
    TSeededGenerator first;
    TSeededGenerator second;
    first.Seed(20270101);
    second.Seed(20270101);
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(first.Next(1000 + i), second.Next(1000 + i)) << i;
}

TEST(SeededGeneratorTest, StaysWithinTheBoundFromOneToTheLargest) {
    TSeededGenerator generator;
    generator.Seed(0);
    for (const std::int32_t bound : {1, 2, 3, 7, 1431655766, std::numeric_limits<std::int32_t>::max()}) {
        SCOPED_TRACE(bound);
        for (int i = 0; i < 10000; ++i) {
            const std::int32_t r = generator.Next(bound);
            ASSERT_GE(r, 0);
            ASSERT_LT(r, bound);
        }
    }
}

TEST(RandomIntTest, ZeroOrANegativeBoundGivesZeroWithoutADraw) {
    TScriptedRandom scripted;
    const TRulesHostScope host({.random = &scripted});
    for (const std::int32_t bound : {0, -1, std::numeric_limits<std::int32_t>::min()}) {
        EXPECT_EQ(RandomInt(bound), 0) << bound;
    }
    EXPECT_TRUE(scripted.bounds.empty());
}

TEST(RandomIntTest, BuiltInGeneratorIsUniformWithinItsBound) {
    Randomize();
    std::array<int, 7> seen{};
    constexpr int Draws = 70000;
    for (int i = 0; i < Draws; ++i) {
        const std::int32_t r = RandomInt(7);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 7);
        ++seen[static_cast<std::size_t>(r)];
    }
    // 10000 expected each; 11 standard deviations either way.
    for (int count : seen) EXPECT_NEAR(count, Draws / 7, 1000);
    EXPECT_EQ(RandomInt(1), 0);
}

TEST(RandomIntTest, ReplacingAndRestoringTheSource) {
    TScriptedRandom scripted;
    scripted.Script({4});
    {
        const TRulesHostScope withScripted({.random = &scripted});
        EXPECT_EQ(RandomInt(5), 4);
    }
    for (int i = 0; i < 100; ++i) RandomInt(5);
    EXPECT_EQ(scripted.bounds.size(), 1u);
}

// The environment variable the tests fix the waves with, set for one test and removed after it.
class GameSeedTest : public testing::Test {
protected:
    static void SetSeedText(const char* text) {
#ifdef _WIN32
        _putenv_s(Variable, text);
#else
        setenv(Variable, text, 1);
#endif
    }
    static void RemoveSeedText() {
#ifdef _WIN32
        _putenv_s(Variable, "");  // an empty value removes it on Windows
#else
        unsetenv(Variable);
#endif
    }
    void TearDown() override { RemoveSeedText(); }

    // Whether GameSeed gives the clock's time of the call, in the clock's own units.
    static bool SeedFromTheClock() {
        const auto clock = [] {
            return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
        };
        const std::uint64_t before = clock();
        const std::uint64_t seed = GameSeed();
        return before <= seed && seed <= clock();
    }

    static constexpr const char* Variable = "CIRCLE_SHOOTER_SEED";
};

TEST_F(GameSeedTest, ADecimalNumberFixesEverySeed) {
    for (const auto& [text, seed] : std::initializer_list<std::pair<const char*, std::uint64_t>>{
             {"18350", 18350}, {"0", 0}, {"18446744073709551615", std::numeric_limits<std::uint64_t>::max()}}) {
        SCOPED_TRACE(text);
        SetSeedText(text);
        EXPECT_EQ(GameSeed(), seed);
        EXPECT_EQ(GameSeed(), seed);
    }
}

TEST_F(GameSeedTest, WithoutItOrWithAnythingElseTheSeedIsTheClocks) {
    EXPECT_TRUE(SeedFromTheClock());
    for (const char* text : {"", "12x", " 7", "+7", "-1", "0x10", "18446744073709551616"}) {
        SetSeedText(text);
        EXPECT_TRUE(SeedFromTheClock()) << "'" << text << "'";
    }
}

// With the variable set, the built-in source starts every game on the same draws.
TEST_F(GameSeedTest, TheBuiltInSourceStartsEveryGameOnTheFixedSeed) {
    SetSeedText("3");
    Randomize();
    EXPECT_EQ(RandomInt(1431655766), 1002579246);
    Randomize();
    EXPECT_EQ(RandomInt(1431655766), 1002579246);
}

// The end-to-end tests count on their seeds' waves catching a player who stands still at a tick
// they know: the quick catch soon (the X11 test holds its window off the screen for twice as
// long), the late one only once a few seconds of play have had their time.
TEST_F(GameSeedTest, TheEndToEndTestsSeedsCatchAPlayerStandingStillAtTheirTicks) {
    for (const auto& [seed, tick] : std::initializer_list<std::pair<const char*, int>>{
             {QuickCatchSeed, QuickCatchTick}, {LateCatchSeed, LateCatchTick}}) {
        SCOPED_TRACE(seed);
        SetSeedText(seed);
        TFakeWindow window;
        window.answers = {TReportAnswer::Closed};
        const TRulesHostScope host({.services = &window});
        SetUpGame();
        int ticks = 0;
        while (window.reports.empty() && ticks < 10 * QuickCatchTick) {
            SimulationTick();
            ++ticks;
        }
        EXPECT_EQ(ticks, tick);
    }
}

}  // namespace
