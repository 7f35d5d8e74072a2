// The backend of Linux's desktops: the display checked before Qt starts, Qt left without shared
// memory of its own, the alarm on a timerfd, letters by their key's place, X11's own key repeat
// and close requests, pictures through X11's or Wayland's own ways, and Wayland's frame wait and
// end.
#include <QApplication>

#include "platform/backend.h"
#include "platform/linux/keys.h"
#include "platform/linux/platform_start.h"
#include "platform/linux/presenter.h"
#include "platform/linux/timerfd_alarm.h"
#include "platform/wayland/exit.h"
#include "platform/wayland/frame_wait.h"
#include "platform/x11/key_repeat.h"
#include "platform/x11/modal_close.h"

constinit const TBackend backend{
    .problemBeforeQtStarts = ProblemBeforeQtStarts,
    .beforeQtStarts =
        [](int argc, char** argv, std::string_view name) {
            WatchQtStart(argc, argv, name);
            // The game's frames go through shared memory of its own, passed to the X server by
            // descriptor (platform/x11/presenter.h); Qt's backing store is left only the boxes and
            // the repaint after an expose, which need none. Without this Qt would try System V
            // memory at every start with a segment of its own, and a kill in the moment between
            // its creation and its marking for removal would leave that segment on the machine
            // until it restarts.
            qputenv("QT_XCB_NO_MITSHM", "1");
        },
    .onceQtStarted = EndQtStartWatch,
    .onceApplicationMade =
        [](QApplication& application) {
            RepeatHeldKeysAsPressesOnly(application);
            CloseBlockedWindowsOnRequest(application);
        },
    .makeAlarm = MakeTimerfdAlarm,
    .keyCode = KeyCodeByPlace,
    .makePresenter = MakeDesktopPresenter,
    .hideAfterFrame = HideAfterWaylandFrame,
    .shownAgain = KeepShownOnWayland,
    .beforeQtTeardown = ExitOnWayland,
};
