// Linux's desktops: X11's own key repeat and close requests, and Wayland's own end.
#include <QApplication>

#include "platform/system.h"
#include "platform/wayland/exit.h"
#include "platform/x11/key_repeat.h"
#include "platform/x11/modal_close.h"

void AdaptToSystem(QApplication& application) {
    RepeatHeldKeysAsPressesOnly(application);
    CloseBlockedWindowsOnRequest(application);
}

void EndProgram(int status) { EndBeforeWaylandTeardown(status); }
