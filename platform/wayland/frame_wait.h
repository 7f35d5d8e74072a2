// Hiding a window on Wayland only once Qt has no frame callback of it pending.
#pragma once

#include <functional>

class QWidget;

// On Wayland, with `window` shown: calls `hide` once Qt delivers the window's update request, or
// after a quarter of a second without one, and is true; a hiding asked for while one waits for the
// same window is dropped. False, with `hide` not called, elsewhere.
bool HideAfterWaylandFrame(QWidget& window, std::function<void()> hide);

// A window shown again while its hiding waits stays shown: the wait ends without hiding it.
void KeepShownOnWayland(QWidget& window);
