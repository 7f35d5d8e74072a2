// The host that serves the rules: installed for a scope, it gives back what it replaced.
#include "fakes.h"
#include "game/input.h"
#include "game/rules_host.h"

namespace {

// Counts the inputs handed to Record and ignores Taken, so one applied input raises heard by
// exactly one.
class THeardInputs final : public TInputRecorder {
public:
    void Record(const TInput&) override { ++heard; }
    void Taken(const TInput&) override {}
    int heard = 0;
};

// Which of the doubles the rules reach now.
struct TServing {
    TFakeWindow* window;
    TScriptedRandom* random;
    THeardInputs* recorder;
};

// Compares counts before and after rather than absolute values, because the same doubles are
// checked again after inner scopes end. The three outer checks, for instance, take heard from 0 to
// 1, 1 to 2 and 2 to 3.
void ExpectServedBy(const TServing& serving, const char* what) {
    SCOPED_TRACE(what);
    EXPECT_EQ(&WindowServices(), serving.window);
    const int heard = serving.recorder->heard;
    const auto bounds = serving.random->bounds.size();
    // One input and one draw exercise the recorder and the random source through the rules
    // themselves. The mouse move must draw no number of its own, or bounds would grow by two.
    ApplyInput({.kind = TInputKind::MouseMove, .x = 1, .y = 2});
    RandomInt(9);
    EXPECT_EQ(serving.recorder->heard, heard + 1);
    EXPECT_EQ(serving.random->bounds.size(), bounds + 1);
}

TEST(RulesHostTest, ScopesNestAndEachGivesBackTheHostItReplaced) {
    TFakeWindow outerWindow, innerWindow;
    TScriptedRandom outerRandom, innerRandom;
    // Neither source is given a script, so the draw in ExpectServedBy relies on this fallback
    // value.
    outerRandom.whenScriptEnds = innerRandom.whenScriptEnds = 0;
    THeardInputs outerRecorder, innerRecorder;
    // A copy, not a reference, so the installs below cannot change what the final comparison uses.
    const TRulesHost before = RulesHost();
    {
        const TRulesHostScope outer(
            {.services = &outerWindow, .random = &outerRandom, .recorder = &outerRecorder});
        ExpectServedBy({&outerWindow, &outerRandom, &outerRecorder}, "outer");
        {
            const TRulesHostScope inner(
                {.services = &innerWindow, .random = &innerRandom, .recorder = &innerRecorder});
            ExpectServedBy({&innerWindow, &innerRandom, &innerRecorder}, "inner");
        }
        ExpectServedBy({&outerWindow, &outerRandom, &outerRecorder}, "outer again");
        {
            // A host installed inside a scope without one of its own goes back with the scope's
            // end too.
            const TRulesHostScope inner(RulesHost());
            rules_host::Install({.services = &innerWindow, .random = &innerRandom, .recorder = &innerRecorder});
        }
        ExpectServedBy({&outerWindow, &outerRandom, &outerRecorder}, "after a host was installed");
    }
    EXPECT_EQ(RulesHost().services, before.services);
    EXPECT_EQ(RulesHost().random, before.random);
    EXPECT_EQ(RulesHost().recorder, before.recorder);
}

TEST(RulesHostTest, WithoutASourceOfItsOwnAHostDrawsFromTheProgramsGenerator) {
    TScriptedRandom scripted;
    // The scripted source sits outside so that a host with no source can be seen not to inherit it
    // from the host it replaces.
    const TRulesHostScope withSource({.random = &scripted});
    {
        const TRulesHostScope without({});
        EXPECT_EQ(RulesHost().random, &ProgramRandomSource());
        // Puts a different source in place first; otherwise the empty install would have nothing
        // to replace and the check after it would prove nothing.
        rules_host::Install({.random = &scripted});
        rules_host::Install({});
        EXPECT_EQ(RulesHost().random, &ProgramRandomSource());
    }
    EXPECT_EQ(RulesHost().random, &scripted);
}

}  // namespace
