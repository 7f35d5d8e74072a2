// The virtual-key codes on any system, by Qt's key alone.
#include "platform/keys.h"

// Without the system's scan codes a letter of another alphabet has no place, and so no code.
std::int32_t VirtualKeyCode(const QKeyEvent& event) { return QtKeyCode(event); }
