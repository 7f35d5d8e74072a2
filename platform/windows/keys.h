// The virtual-key codes on Windows: the key's own, as the window message carried it.
#pragma once

#include <cstdint>

class QKeyEvent;

// The key's own virtual-key code where it is one the game knows, else the code by Qt's key.
std::int32_t NativeVirtualKeyCode(const QKeyEvent& event);
