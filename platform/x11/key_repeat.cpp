// How a held key repeats on X11: as presses only, which is what the game's key table expects.
#include "platform/x11/key_repeat.h"

#include <QGuiApplication>

// After Qt: Xlib's macros would clash with Qt's names.
#include <X11/XKBlib.h>

void RepeatHeldKeysAsPressesOnly(QGuiApplication& application) {
    const auto* x11 = application.nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->display() == nullptr) return;
    Bool supported = False;
    XkbSetDetectableAutoRepeat(x11->display(), True, &supported);
}
