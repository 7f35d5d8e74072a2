// Whether the Wayland compositor can be reached, asked before Qt, whose Wayland plugin cannot
// fail quietly.
#pragma once

#include <optional>
#include <string>

// Asks the compositor for a round trip (a sync, answered by its callback's done event) within a
// few seconds: on the connection handed over as a descriptor's number (WAYLAND_SOCKET), which
// stays open for Qt, or else on the compositor's socket as a Wayland client finds it
// (WAYLAND_DISPLAY, or wayland-0, in XDG_RUNTIME_DIR unless it is a path), left again after.
// Nothing if the answer came; otherwise why not.
struct TWaylandFault {
    std::string text;  // in a few words for the user
    // The compositor took the connection: Qt would stay with it, waiting or failing there, and
    // never try the next platform, as it does where no connection can be made at all.
    bool connected = false;
};
std::optional<TWaylandFault> WaylandDisplayFault();
