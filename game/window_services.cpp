// The window that serves the rules, registered once at start-up.
#include "game/window_services.h"

#include <cstdio>
#include <cstdlib>

namespace {
TWindowServices* windowServices = nullptr;
}

void SetWindowServices(TWindowServices* services) { windowServices = services; }

TWindowServices& WindowServices() {
    // In every build: a rule that runs without a window is a fault of the caller, never of play.
    if (windowServices == nullptr) {
        std::fputs("WindowServices(): no window has registered its services; a window, or a test's "
                   "fake one, must be set with SetWindowServices before the rules run\n",
                   stderr);
        std::abort();
    }
    return *windowServices;
}
