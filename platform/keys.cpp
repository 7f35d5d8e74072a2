// Qt's keys as the virtual-key codes that the game's key table uses.
#include "platform/keys.h"

#include <QKeyEvent>

#include "platform/vocabulary.h"

std::int32_t QtKeyCode(const QKeyEvent& event) {
    const int key = event.key();
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return key;  // Qt's letters are their capitals
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return key;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return KeyF1 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Space: return KeySpace;
    case Qt::Key_Escape: return KeyEscape;
    case Qt::Key_Pause: return KeyPause;
    default: return 0;
    }
}

bool IsVirtualKeyCode(std::int32_t code) {
    return (code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9') ||
           (code >= KeyF1 && code < KeyF1 + 12) || code == KeySpace || code == KeyEscape ||
           code == KeyPause;
}
