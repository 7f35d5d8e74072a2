// Keyboard and mouse rules: walking hand-over, firing, reloading, pausing and help.
#include <algorithm>
#include <string>

#include "fakes.h"
#include "game/controls.h"

namespace {

using ControlsTest = GameTest;

struct KeyEvent {
    bool down;
    std::int32_t key;
};
constexpr KeyEvent Down(std::int32_t key) { return {true, key}; }
constexpr KeyEvent Up(std::int32_t key) { return {false, key}; }

// One row of the table below: the events are replayed in order, then the direction is compared.
// Each axis is -1, 0 or +1, with y growing downwards, so S is +1 and W is -1. GoogleTest finds
// PrintTo through the argument's type and prints the row's name.
struct WalkKeysCase {
    const char* what;
    friend void PrintTo(const WalkKeysCase& c, std::ostream* out) { *out << c.what; }
    std::vector<KeyEvent> events;
    std::int32_t dirX, dirY;
};

class WalkKeysTest : public GameTest, public testing::WithParamInterface<WalkKeysCase> {};

TEST_P(WalkKeysTest, TheLastKeyOnAnAxisWinsAndReleaseHandsItBack) {
    // The flag picks which function receives the key.
    for (const KeyEvent& e : GetParam().events) (e.down ? KeyDown : KeyUp)(e.key);
    EXPECT_EQ(player.dirX, GetParam().dirX);
    EXPECT_EQ(player.dirY, GetParam().dirY);
}

// In "S W, W released" the direction goes +1, -1, then back to +1, because S is still down.
// Releasing a key that was not held must leave the other key's direction alone. Three repeated
// presses of D need only one release, so holding is a state and not a count.
INSTANTIATE_TEST_SUITE_P(Cases, WalkKeysTest, testing::Values(
    WalkKeysCase{"S", {Down(KeyS)}, 0, +1},
    WalkKeysCase{"S then W", {Down(KeyS), Down(KeyW)}, 0, -1},
    WalkKeysCase{"S W, W released", {Down(KeyS), Down(KeyW), Up(KeyW)}, 0, +1},
    WalkKeysCase{"S W, both released", {Down(KeyS), Down(KeyW), Up(KeyW), Up(KeyS)}, 0, 0},
    WalkKeysCase{"S W, S released", {Down(KeyS), Down(KeyW), Up(KeyS)}, 0, -1},
    WalkKeysCase{"W, S released unheld", {Down(KeyW), Up(KeyS)}, 0, -1},
    WalkKeysCase{"A then D", {Down(KeyA), Down(KeyD)}, +1, 0},
    WalkKeysCase{"A D, D released", {Down(KeyA), Down(KeyD), Up(KeyD)}, -1, 0},
    WalkKeysCase{"D A, A released", {Down(KeyD), Down(KeyA), Up(KeyA)}, +1, 0},
    WalkKeysCase{"A W diagonal", {Down(KeyA), Down(KeyW)}, -1, -1},
    WalkKeysCase{"auto-repeated D", {Down(KeyD), Down(KeyD), Down(KeyD), Up(KeyD)}, 0, 0},
    WalkKeysCase{"other keys", {Down(KeyW), Down(81), Up(KeyW), Up(69)}, 0, 0}),
    CaseName());

// The direction changes at the key press itself, with no tick in between, so a pause does not lose
// a walking key.
TEST_F(ControlsTest, WalkingKeysWorkWhilePaused) {
    KeyDown(KeyP);
    KeyDown(KeyD);
    EXPECT_EQ(player.dirX, +1);
}

TEST_F(ControlsTest, EachPauseKeyTogglesTheGameAndItsTimer) {
    for (std::int32_t key : {KeyP, KeyEscape, KeyPause}) {
        SCOPED_TRACE(key);
        KeyDown(key);
        EXPECT_TRUE(paused);
        EXPECT_FALSE(window.timerOn);
        KeyDown(key);
        EXPECT_FALSE(paused);
        EXPECT_TRUE(window.timerOn);
        // Only the press toggles; if the release did too, the game would be paused again here.
        KeyUp(key);
        EXPECT_FALSE(paused);
    }
}

TEST_F(ControlsTest, SpaceStartsAReloadOnlyWithRoundsMissingAndNotPaused) {
    KeyDown(KeySpace);
    EXPECT_FALSE(reloading);  // full magazine
    // One round short of full, so from here on only the pause can refuse the reload; the same
    // press works once the pause is lifted.
    player.ammo = 11;
    TogglePause();
    KeyDown(KeySpace);
    EXPECT_FALSE(reloading);
    TogglePause();
    KeyDown(KeySpace);
    EXPECT_TRUE(reloading);
}

// The click takes the round at once, 12 to 11, but only raises a request; the bullet itself is
// made by the next tick.
TEST_F(ControlsTest, ALeftClickSpendsARoundAndRequestsABullet) {
    MouseDown(TMouseButton::mbLeft, 10, 10);
    EXPECT_TRUE(fireRequested);
    EXPECT_EQ(player.ammo, 11);
    EXPECT_EQ(shots, 1);
}

// The request is a flag, so a second click before the tick finds it already raised. Both clicks
// still cost a round, 12 to 10, and count as shots.
TEST_F(ControlsTest, TwoClicksWithinATickSpendTwoRoundsButMakeOneBullet) {
    random.whenScriptEnds = 0;
    MouseDown(TMouseButton::mbLeft, 10, 10);
    MouseDown(TMouseButton::mbLeft, 10, 10);
    SimulationTick();
    EXPECT_EQ(player.ammo, 10);
    EXPECT_EQ(shots, 2);
    EXPECT_EQ(bulletCount, 1);
}

TEST_F(ControlsTest, ClicksAreIgnoredWhileReloadingEmptyOrPausedAndForOtherButtons) {
    // Compares with the ammo found on entry, so it serves any magazine. The shot count must still
    // be 0, so one accepted click would also fail the calls after it.
    const auto expectIgnored = [&](TMouseButton button) {
        const std::int32_t ammo = player.ammo;
        MouseDown(button, 10, 10);
        EXPECT_FALSE(fireRequested);
        EXPECT_EQ(player.ammo, ammo);
        EXPECT_EQ(shots, 0);
    };
    expectIgnored(TMouseButton::mbRight);
    expectIgnored(TMouseButton::mbMiddle);
    // Rounds are left in the magazine so that only the reload can be what refuses the click.
    player.ammo = 5;
    reloading = true;
    expectIgnored(TMouseButton::mbLeft);
    reloading = false;
    player.ammo = 0;
    expectIgnored(TMouseButton::mbLeft);
    // Refilled for the same reason: now only the pause stands in the way.
    player.ammo = 5;
    TogglePause();
    expectIgnored(TMouseButton::mbLeft);
}

TEST_F(ControlsTest, MouseMovementAimsButIsIgnoredWhilePaused) {
    MouseMove(400, 266);
    EXPECT_EQ(player.aimX, 22);
    EXPECT_EQ(player.aimY, 0);
    TogglePause();
    MouseMove(300, 400);
    // Resuming before the checks shows that the paused move was dropped, not kept back and applied
    // later.
    TogglePause();
    EXPECT_EQ(player.mouseX, 400);
    EXPECT_EQ(player.aimX, 22);  // the gun keeps its direction until the mouse moves again
}

TEST_F(ControlsTest, F1PausesAndShowsTheHelpBox) {
    for (int press = 1; press <= 2; ++press) {  // pressed again while already paused
        SCOPED_TRACE(press);
        KeyDown(KeyF1);
        EXPECT_TRUE(paused);
        EXPECT_FALSE(window.timerOn);
        // Each help box adds two strings, title then text, so the second press must bring the
        // total to 4. Stopping here on a mismatch keeps the indexing below within bounds.
        ASSERT_EQ(window.helpBoxes.size(), 2u * press);
    }
    EXPECT_EQ(window.helpBoxes[0], "Справка");
    const std::string& text = window.helpBoxes[1];
    // Equal counts go with line ends of \r\n; seven of them and no break at the end make eight
    // lines.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 7);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), 7);
    EXPECT_NE(text.back(), '\n');
    // The closing part holds five of the seven line breaks, so two come before it.
    const std::string keys =
        "\r\n\r\n=====Клавиши:=====\r\nWASD - движение\r\nДЕРЖАТЬ пробел- перезарядка\r\n"
        "Escape,P- пауза";
    EXPECT_TRUE(text.ends_with(keys)) << text;
}

// Hiding or deactivating the window pauses; a game paused already stays paused, as a toggle
// would not leave it.
TEST_F(ControlsTest, HidingOrDeactivatingPausesEvenAPausedGame) {
    for (const int time : {1, 2}) {
        SCOPED_TRACE(time);
        PauseGame();
        EXPECT_TRUE(paused);
        EXPECT_FALSE(window.timerOn);
    }
}

TEST_F(ControlsTest, ReleasingHeldKeysStopsWalkingAndReloadingButDoesNotPause) {
    player.ammo = 3;
    // W comes after S, so before the release the direction is (+1, -1), and space has a magazine
    // of 3 to reload. The checks on direction and reloading therefore see real changes; A is never
    // pressed.
    for (std::int32_t key : {KeyS, KeyW, KeyD, KeySpace}) KeyDown(key);
    ReleaseHeldKeys();
    EXPECT_EQ(player.dirX, 0);
    EXPECT_EQ(player.dirY, 0);
    EXPECT_FALSE(heldW || heldS || heldD || heldA);
    EXPECT_FALSE(reloading);
    EXPECT_EQ(reloadTimer, 0u);
    EXPECT_FALSE(paused);
    EXPECT_TRUE(window.timerOn);
}

}  // namespace
