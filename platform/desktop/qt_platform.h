// Which of Qt's platforms the program runs on, told by the platform's name.
#pragma once

#include <string_view>

// Whether Qt's platform of this name is one of its Wayland platforms ("wayland", "wayland-egl",
// …), in any case, as Qt takes the name.
bool IsWaylandPlatform(std::string_view name);

// Whether the application runs on one of Qt's Wayland platforms.
bool OnWayland();

// Whether the application runs on Qt's X11 platform, "xcb".
bool OnX11();
