// The window services of the host that serves the rules.
#include "game/window_services.h"

#include <cstdio>
#include <cstdlib>

#include "game/rules_host.h"

TWindowServices& WindowServices() {
    // In every build: a rule that runs without a window is a fault of the caller, never of play.
    TWindowServices* const services = RulesHost().services;
    if (services == nullptr) {
        std::fputs("WindowServices(): no window has registered its services; a window, or a test's "
                   "fake one, must be installed with a TRulesHostScope before the rules run\n",
                   stderr);
        std::abort();
    }
    return *services;
}
