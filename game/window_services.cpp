// The window that serves the rules, registered once at start-up.
#include "game/window_services.h"

#include <cassert>

namespace {
TWindowServices* windowServices = nullptr;
}

void SetWindowServices(TWindowServices* services) { windowServices = services; }

TWindowServices& WindowServices() {
    assert(windowServices != nullptr && "the window registers its services before any event");
    return *windowServices;
}
