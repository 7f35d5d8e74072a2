// The rules' way to the window: asked for before a window is registered, it fails clearly.
#include <gtest/gtest.h>

#include "game/controls.h"
#include "game/rules_host.h"
#include "game/window_services.h"

namespace {

// Tests and tools can call a rule with no window set; in a release build too, that must end
// with a message rather than with a null pointer.
TEST(WindowServicesDeathTest, ARuleNeedingTheWindowBeforeOneIsRegisteredFailsWithAMessage) {
    const TRulesHostScope none({});
    EXPECT_DEATH(TogglePause(), "no window has registered its services");
}

}  // namespace
