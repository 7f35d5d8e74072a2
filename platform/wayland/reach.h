// Whether the Wayland compositor can be reached, asked before Qt, whose Wayland plugin cannot
// fail quietly.
#pragma once

#include <optional>
#include <string>

// Connects to the compositor's socket as a Wayland client finds it (WAYLAND_DISPLAY, or
// wayland-0, in XDG_RUNTIME_DIR unless it is a path) and leaves it again. Nothing if that works,
// or if the compositor's connection is handed over (WAYLAND_SOCKET), which a try would use up;
// otherwise why not, in a few words for the user.
std::optional<std::string> WaylandDisplayFault();
