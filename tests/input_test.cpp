// The rules' one way in: each input reaches its rule, a recorder hears it on the way, and a box
// the rules opened lets only the window's own comings and goings through.
#include <string>
#include <vector>

#include "fakes.h"
#include "game/controls.h"
#include "game/input.h"
#include "game/rules_host.h"

namespace {

// Writes down what it hears, with the walking direction on y at that moment, so that a test can
// tell "before the rules took it" from "after".
class TListeningRecorder final : public TInputRecorder {
public:
    void Record(const TInput& input) override { heard.push_back("record " + Name(input) + Dir()); }
    void Taken(const TInput& input) override { heard.push_back("taken " + Name(input) + Dir()); }

    std::vector<std::string> heard;

private:
    static std::string Name(const TInput& input) {
        constexpr const char* Names[] = {"key down", "key up", "mouse down", "mouse move", "hide",
                                         "deactivate", "keyboard lost", "tick"};
        return Names[static_cast<int>(input.kind)];
    }
    static std::string Dir() { return " (dirY " + std::to_string(player.dirY) + ")"; }
};

class InputTest : public GameTest {
protected:
    // A monster on the player: the next tick ends the game, and the report it opens is closed
    // without an answer, so that nothing starts afresh.
    void CatchAtNextTick() {
        random.whenScriptEnds = 0;
        AddMonster(player.x, player.y, 10);
        window.answers.push_back(TReportAnswer::Closed);
    }

    TListeningRecorder recorder;
};

// Hiding, deactivation and the keyboard lost differ in what they do to a held key and the pause.
struct ComingAndGoingCase {
    const char* what;
    friend void PrintTo(const ComingAndGoingCase& c, std::ostream* out) { *out << c.what; }
    TInputKind kind;
    bool pauses;
    bool releasesKeys;
};

class ComingAndGoingTest : public InputTest, public testing::WithParamInterface<ComingAndGoingCase> {};

TEST_P(ComingAndGoingTest, PausesAndLetsGoOfHeldKeysAsItsKindDoes) {
    ApplyInput({.kind = TInputKind::KeyDown, .key = KeyD});
    ApplyInput({.kind = GetParam().kind});
    EXPECT_EQ(paused, GetParam().pauses);
    EXPECT_EQ(window.timerOn, !GetParam().pauses);
    EXPECT_EQ(heldD, !GetParam().releasesKeys);
    EXPECT_EQ(player.dirX, GetParam().releasesKeys ? 0 : +1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ComingAndGoingTest, testing::Values(
    ComingAndGoingCase{"hide", TInputKind::Hide, true, false},
    ComingAndGoingCase{"deactivate", TInputKind::Deactivate, true, true},
    ComingAndGoingCase{"keyboard_lost", TInputKind::KeyboardLost, false, true}),
    CaseName());

TEST_F(InputTest, KeysMouseAndTicksReachTheirRules) {
    random.whenScriptEnds = 0;
    ApplyInput({.kind = TInputKind::KeyDown, .key = KeyS});
    EXPECT_EQ(player.dirY, +1);
    ApplyInput({.kind = TInputKind::KeyUp, .key = KeyS});
    EXPECT_EQ(player.dirY, 0);
    ApplyInput({.kind = TInputKind::MouseMove, .x = 400, .y = 266});
    EXPECT_EQ(player.aimX, 22);
    ApplyInput({.kind = TInputKind::MouseDown, .button = TMouseButton::mbRight, .x = 400, .y = 266});
    EXPECT_EQ(shots, 0);
    ApplyInput({.kind = TInputKind::MouseDown, .button = TMouseButton::mbLeft, .x = 400, .y = 266});
    EXPECT_EQ(shots, 1);
    ApplyInput({.kind = TInputKind::Tick});
    EXPECT_EQ(bulletCount, 1);
    EXPECT_EQ(spawnTimer, 20u);
}

TEST_F(InputTest, TheRecorderHearsEachInputBeforeTheRulesTakeItAndAgainAfter) {
    {
        const TRulesHostScope heard({.services = RulesHost().services, .random = RulesHost().random, .recorder = &recorder});
        ApplyInput({.kind = TInputKind::KeyDown, .key = KeyW});
    }
    ApplyInput({.kind = TInputKind::KeyDown, .key = KeyS});
    EXPECT_EQ(recorder.heard, (std::vector<std::string>{"record key down (dirY 0)", "taken key down (dirY -1)"}));
}

// Inside the tick that caught the player the report is open: the window may be deactivated and
// lose the keyboard, but the mouse, clicks and keys that slip through as the box closes are the
// rules' no more, and neither a recording nor the game sees them, even while not paused.
TEST_F(InputTest, WhileABoxIsOpenOnlyTheWindowsComingsAndGoingsGetThrough) {
    CatchAtNextTick();
    ApplyInput({.kind = TInputKind::KeyDown, .key = KeyW});
    const TInput slipping[] = {
        {.kind = TInputKind::MouseMove, .x = 500, .y = 10},
        {.kind = TInputKind::MouseDown, .button = TMouseButton::mbLeft, .x = 500, .y = 10},
        {.kind = TInputKind::KeyDown, .key = KeyP},
        {.kind = TInputKind::KeyDown, .key = KeyF1},
        {.kind = TInputKind::KeyUp, .key = KeyW},
        {.kind = TInputKind::Tick},
    };
    window.whileReportOpen = [&] {
        window.whileReportOpen = nullptr;  // once, should a tick slip through and catch again
        for (const TInput& input : slipping) ApplyInput(input);
        EXPECT_FALSE(paused);
        ApplyInput({.kind = TInputKind::KeyboardLost});
    };
    const TRulesHostScope heard({.services = RulesHost().services, .random = RulesHost().random, .recorder = &recorder});
    ApplyInput({.kind = TInputKind::Tick});

    EXPECT_EQ(recorder.heard, (std::vector<std::string>{"record tick (dirY -1)", "record keyboard lost (dirY -1)",
                                                        "taken keyboard lost (dirY 0)", "taken tick (dirY 0)"}));
    EXPECT_EQ(player.mouseX, StartMouseX);
    EXPECT_EQ(player.ammo, MagazineSize);
    EXPECT_FALSE(window.timerOn);
    EXPECT_TRUE(window.helpBoxes.empty());
    EXPECT_EQ(spawnTimer, 20u) << "one tick";
    // Once the box is closed, input reaches the rules again.
    ApplyInput({.kind = TInputKind::MouseMove, .x = 500, .y = 10});
    EXPECT_EQ(player.mouseX, 500);
}

}  // namespace
