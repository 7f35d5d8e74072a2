// The rules' one way in: each input reaches its rule, and a recorder hears it on the way.
#include <string>
#include <vector>

#include "fakes.h"
#include "game/controls.h"
#include "game/input.h"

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
    void TearDown() override {
        SetInputRecorder(nullptr);
        GameTest::TearDown();
    }
    TListeningRecorder recorder;
};

// Hiding, deactivation and the keyboard lost differ in what they do to a held key and the pause.
struct ComingAndGoingCase {
    const char* what;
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
    SetInputRecorder(&recorder);
    ApplyInput({.kind = TInputKind::KeyDown, .key = KeyW});
    SetInputRecorder(nullptr);
    ApplyInput({.kind = TInputKind::KeyDown, .key = KeyS});
    EXPECT_EQ(recorder.heard, (std::vector<std::string>{"record key down (dirY 0)", "taken key down (dirY -1)"}));
}

}  // namespace
