// Qt's keys as the virtual-key codes that the game's key table uses.
#pragma once

#include <cstdint>

class QKeyEvent;

// The code of a key event (TBackend's keyCode in platform/backend.h): letters A to Z as 65 to 90,
// digits as 48 to 57, Space 32, Escape 27, Pause 19, F1 to F12 as 112 to 123. Letters go by the
// key's place on the keyboard when the layout gives a letter of another alphabet, so W, A, S and
// D still walk with a Russian layout. Any other key has no code: 0. Each system gives it its own
// way (on Windows the key's own virtual-key code); the portable way knows only Qt's key:

// The code by Qt's key alone; 0 for a letter of another alphabet, whose place only the system
// tells.
std::int32_t QtKeyCode(const QKeyEvent& event);

// Whether the code is one of those above.
bool IsVirtualKeyCode(std::int32_t code);
