// The virtual-key codes on Linux's desktops, where the native scan code tells a key's place.
#pragma once

#include <cstdint>

class QKeyEvent;

// The code by Qt's key (QtKeyCode), but a letter of another alphabet by its key's place on the
// keyboard, so W, A, S and D still walk with a Russian layout.
std::int32_t KeyCodeByPlace(const QKeyEvent& event);
