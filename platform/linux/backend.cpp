// Linux's desktops: Qt left without shared memory of its own, X11's own key repeat and close
// requests, and Wayland's own end.
#include <QApplication>

#include "platform/system.h"
#include "platform/wayland/exit.h"
#include "platform/x11/key_repeat.h"
#include "platform/x11/modal_close.h"

// The game's frames go through shared memory of its own, passed to the X server by descriptor
// (platform/x11/presenter.h); Qt's backing store is left only the boxes and the repaint after an
// expose, which need none. Without this Qt would try System V memory at every start with a
// segment of its own, and a kill in the moment between its creation and its marking for removal
// would leave that segment on the machine until it restarts.
void PrepareQtPlatform() { qputenv("QT_XCB_NO_MITSHM", "1"); }

void AdaptToSystem(QApplication& application) {
    RepeatHeldKeysAsPressesOnly(application);
    CloseBlockedWindowsOnRequest(application);
}

void ProgramEndRequested(int /*status*/) {}

void EndProgram(int status) { EndBeforeWaylandTeardown(status); }
