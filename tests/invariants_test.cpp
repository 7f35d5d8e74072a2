// The invariant check stops the run on each kind of broken state, and lets sound states pass.
#include <limits>

#include "fakes.h"
#include "invariants.h"

namespace {

// One way to spoil a sound state. breakState may edit the step it is given or the game's globals;
// its lambdas capture nothing, so they convert to a plain function pointer.
struct BrokenCase {
    const char* what;
    friend void PrintTo(const BrokenCase& c, std::ostream* out) { *out << c.what; }
    void (*breakState)(TStepObservation& step);
    // Matched as a regular expression anywhere in the abort's stderr text, so a fragment of the
    // invariant's wording is enough.
    const char* message;
};

class InvariantsTest : public GameTest, public testing::WithParamInterface<BrokenCase> {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // A busy moment: live entries in both pools.
        AddBullet(10, 20);
        // Pools count from 1, so with two bullets and three monsters the last live slots are
        // bullets[2] and monsters[3], which the cases below spoil to prove the loops reach the
        // end.
        AddBullet(30, 40);
        AddMonster(100, 100, 10);
        AddMonster(200, 100, 20);
        AddMonster(300, 100, 30);
    }

    // Copies timerOn at the moment of the call, so set the window's timer first.
    TStepObservation Step() const { return {.simulationTimerOn = window.timerOn, .allocations = 0}; }
};

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Infinity = std::numeric_limits<double>::infinity();

// Each check returns normally on a sound state; a false alarm would abort the test.
TEST_P(InvariantsTest, ABrokenStateAborts) {
    TStepObservation step = Step();
    // Passing here first shows that the later abort comes from breakState and not from the setup.
    CheckInvariants(step);
    GetParam().breakState(step);
    // The death test runs the check in a child process, so the abort leaves this one running.
    EXPECT_DEATH(CheckInvariants(step), GetParam().message);
}

// Two cases lean on the starting state: reloading breaks the rule only with 12 rounds loaded, and
// pausing only with the timer on.
INSTANTIATE_TEST_SUITE_P(Cases, InvariantsTest, testing::Values(
    BrokenCase{"bullets over the pool", [](TStepObservation&) { bulletCount = MaxBullets + 1; },
               "bulletCount"},
    BrokenCase{"negative bullets", [](TStepObservation&) { bulletCount = -1; }, "bulletCount"},
    BrokenCase{"monsters over the pool", [](TStepObservation&) { monsterCount = MaxMonsters + 1; },
               "monsterCount"},
    BrokenCase{"ammo over a magazine", [](TStepObservation&) { player.ammo = MagazineSize + 1; },
               "ammo"},
    BrokenCase{"negative ammo", [](TStepObservation&) { player.ammo = -1; }, "ammo"},
    BrokenCase{"reloading a full magazine", [](TStepObservation&) { reloading = true; },
               "reloading only with fewer than 12 rounds"},
    BrokenCase{"dirX 2", [](TStepObservation&) { player.dirX = 2; }, "dirX"},
    BrokenCase{"dirY -2", [](TStepObservation&) { player.dirY = -2; }, "dirY"},
    BrokenCase{"player at NaN", [](TStepObservation&) { player.y = NaN; }, "player"},
    BrokenCase{"last bullet at infinity", [](TStepObservation&) { bullets[2].x = Infinity; },
               "bullet"},
    BrokenCase{"last monster at NaN", [](TStepObservation&) { monsters[3].y = NaN; }, "monster"},
    BrokenCase{"timer on while paused", [](TStepObservation&) { paused = true; }, "paused"},
    BrokenCase{"an allocation", [](TStepObservation& step) { step.allocations = 1; },
               "allocate"}),
    CaseName());

TEST_F(InvariantsTest, PausedWithTheTimerOffAndDeadSlotsPass) {
    paused = true;
    window.timerOn = false;
    // Slots 3 and 4 lie one past the live counts of 2 and 3, where the loops stop.
    bullets[3].x = NaN;
    monsters[4].y = Infinity;
    CheckInvariants(Step());
}

}  // namespace
