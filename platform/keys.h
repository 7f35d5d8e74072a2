// Qt's keys as the virtual-key codes that the game's key table uses.
#pragma once

#include <cstdint>

class QKeyEvent;

// The code of the event's key: letters A to Z as 65 to 90, digits as 48 to 57, Space 32,
// Escape 27, Pause 19, F1 to F12 as 112 to 123. Letters go by the key's place on the keyboard
// when the layout gives a letter of another alphabet, so W, A, S and D still walk with a
// Russian layout. Any other key has no code: 0.
std::int32_t VirtualKeyCode(const QKeyEvent& event);
