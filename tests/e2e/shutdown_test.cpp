// Closing the window ends the program with status 0 in every state of play: during play, during
// a reload, while paused and while a box is open. In the sanitizer build a leak or any other
// finding of the sanitizers would change the status, and its report is shown.
#include <gtest/gtest.h>

#include <string>

#include "screen.h"
#include "x_session.h"

namespace {

struct ShutdownCase {
    const char* what;  // the test's name
    friend void PrintTo(const ShutdownCase& c, std::ostream* out) { *out << c.what; }
    // Brings the focused game into the state; false if it was not seen there.
    bool (*bringAbout)(TGame& game);
    TWaves waves = TWaves::Random;
};

class ShutdownTest : public testing::TestWithParam<ShutdownCase> {};

TEST_P(ShutdownTest, ClosingTheWindowEndsTheProgramWithStatus0) {
    const TXServer server;
    ASSERT_TRUE(server.Running());
    TGame game(server, QStringLiteral("C.UTF-8"), {}, GetParam().waves);
    ASSERT_TRUE(game.WaitForWindow());
    game.Focus();
    ASSERT_TRUE(GetParam().bringAbout(game)) << "the game did not get into the state";
    game.Close();
    EXPECT_EQ(game.WaitForExit(), 0) << game.ErrorOutput().toStdString();
}

INSTANTIATE_TEST_SUITE_P(States, ShutdownTest, testing::Values(
    // Walking right with a key held, a round just fired.
    ShutdownCase{"play", [](TGame& game) {
        game.Xdotool({"mousemove 500 100", "click 1", "keydown d", "sleep 0.3"});
        return game.ShownWindows() == 1;
    }},
    // Space held with a round missing.
    ShutdownCase{"reload", [](TGame& game) {
        game.Xdotool({"click 1", "keydown space"});
        return ShowsReloadBar(ScreenWhen(game, ShowsReloadBar));
    }},
    ShutdownCase{"paused", [](TGame& game) {
        game.Xdotool({"key p"});
        return ShowsPaused(ScreenWhen(game, ShowsPaused));
    }},
    ShutdownCase{"help_box", [](TGame& game) {
        game.Xdotool({"key F1"});
        return game.WaitForWindows(2);
    }},
    // The player stands still until a monster ends the game.
    ShutdownCase{"report", [](TGame& game) { return game.WaitForReport(QuickCatchPatienceMs); },
                 TWaves::QuickCatch}),
    [](const testing::TestParamInfo<ShutdownCase>& param) { return std::string(param.param.what); });

}  // namespace
