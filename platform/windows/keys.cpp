// The virtual-key codes on Windows: the key's own, as the window message carried it.
#include <QKeyEvent>

#include "platform/windows/keys.h"
#include "platform/keys.h"

// Windows gives every key its virtual-key code, the same on every layout for the letters (the
// key of W is 87 with a Russian layout too). A key event the program made itself carries none,
// and goes by Qt's key.
std::int32_t NativeVirtualKeyCode(const QKeyEvent& event) {
    const auto native = static_cast<std::int32_t>(event.nativeVirtualKey());
    if (IsVirtualKeyCode(native)) return native;
    return QtKeyCode(event);
}
