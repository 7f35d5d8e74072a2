// The virtual-key codes on Linux's desktops, where the native scan code tells a key's place.
#include <QChar>
#include <QKeyEvent>
#include <string_view>

#include "platform/keys.h"
#include "platform/linux/keys.h"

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

std::int32_t KeyCodeByPlace(const QKeyEvent& event) {
    if (IsLetterOfAnotherAlphabet(event.key())) return LetterAtPlace(event.nativeScanCode());
    return QtKeyCode(event);
}
