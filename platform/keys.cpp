// Qt's keys as the virtual-key codes that the game's key table uses.
#include "platform/keys.h"

#include <QChar>
#include <QKeyEvent>
#include <string_view>

#include "platform/vocabulary.h"

namespace {

// The letter rows of the keyboard by X11 key code (evdev code + 8), which is what Qt reports
// as the native scan code on X11 and Wayland.
struct TLetterRow {
    int firstKeyCode;
    std::string_view letters;
};
constexpr TLetterRow letterRows[] = {
    {24, "QWERTYUIOP"},
    {38, "ASDFGHJKL"},
    {52, "ZXCVBNM"},
};

std::int32_t LetterAtPlace(quint32 keyCode) {
    for (const TLetterRow& row : letterRows) {
        const auto first = static_cast<quint32>(row.firstKeyCode);
        if (keyCode >= first && keyCode < first + row.letters.size()) return row.letters[keyCode - first];
    }
    return 0;
}

bool IsLetterOfAnotherAlphabet(int key) {
    return key > 0x7F && key <= 0xFFFF && QChar(static_cast<char16_t>(key)).isLetter();
}

}  // namespace

std::int32_t VirtualKeyCode(const QKeyEvent& event) {
    const int key = event.key();
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return key;  // Qt's letters are their capitals
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return key;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return KeyF1 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Space: return KeySpace;
    case Qt::Key_Escape: return KeyEscape;
    case Qt::Key_Pause: return KeyPause;
    default: break;
    }
    if (IsLetterOfAnotherAlphabet(key)) return LetterAtPlace(event.nativeScanCode());
    return 0;
}
