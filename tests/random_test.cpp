// The program's generator: its bounds, its zero case and its replacement.
#include <array>

#include "fakes.h"

namespace {

// Tests RandomInt with the built-in generator and with a scripted source put in its place by
// SetRandomSource. The scripted source notes the bound of each draw, so the length of that list
// tells whether it was asked. Passing nullptr brings the built-in generator back, which must
// happen before the local scripted source goes out of scope.
TEST(RandomIntTest, ZeroBoundGivesZeroWithoutADraw) {
    TScriptedRandom scripted;
    SetRandomSource(&scripted);
    EXPECT_EQ(RandomInt(0), 0);
    EXPECT_TRUE(scripted.bounds.empty());
    SetRandomSource(nullptr);
}

TEST(RandomIntTest, BuiltInGeneratorIsUniformWithinItsBound) {
    SetRandomSource(nullptr);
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
    SetRandomSource(&scripted);
    EXPECT_EQ(RandomInt(5), 4);
    SetRandomSource(nullptr);
    for (int i = 0; i < 100; ++i) RandomInt(5);
    // Still the single draw made before the restore; the hundred later ones went elsewhere.
    EXPECT_EQ(scripted.bounds.size(), 1u);
}

}  // namespace
