// What each system does its own way, as one table of calls, each named for the moment it runs.
// Every backend fills it once (`backend`, defined in its folder's backend.cpp and chosen in
// platform/CMakeLists.txt), taking the portable defaults of platform/qt/ wherever it has no way
// of its own.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/qt/defaults.h"

class QApplication;
class QKeyEvent;
class QSize;
class QWidget;
class TPresenter;

// The monotonic clock, whose time points a timer's deadlines are set in.
using TTimerClock = std::chrono::steady_clock;

// Wakes the event loop at a deadline on the monotonic clock, never before it: the way a timer's
// events come. Arming it again, or disarming it, replaces the deadline before, so an expiry that
// the loop has not seen yet never arrives afterwards. Linux's allocates nothing while it runs;
// Windows' allocates when armed for a deadline already past, and the portable one at every
// start, as Qt's timers do.
class TAlarm {
public:
    virtual ~TAlarm() = default;
    // A deadline already past expires at once.
    virtual void Arm(TTimerClock::time_point deadline) = 0;
    virtual void Disarm() = 0;
};

// The calls in the order a run meets them, and the display system's facts. An entry a backend
// leaves out is Qt's own way (platform/qt/defaults.h), or nothing where Qt needs nothing.
struct TBackend {
    // Before the Qt application is made, asked by the program (TApplication::ProblemBeforeStart):
    // what keeps Qt's platform from starting, in one line, where the system can tell (Linux's
    // desktops: no display named or none that can be reached, or a scale setting asking for a
    // pixel ratio the game cannot hold); none elsewhere.
    std::optional<std::string> (*problemBeforeQtStarts)(int argc, char** argv) =
        [](int, char**) -> std::optional<std::string> { return std::nullopt; };
    // As the Qt application is made: the watch of Qt's start, where the system has one (Linux's
    // desktops, so that no display fault ends in Qt's abort), and the system's own settings for
    // Qt's platform.
    void (*beforeQtStarts)(int argc, char** argv,
                           std::string_view name) = [](int, char**, std::string_view) {};
    // Once Qt's platform has started, before anything else: the end of that watch (a screen's
    // pixel ratio the game cannot hold ends the program; Qt's messages held back go out).
    void (*onceQtStarted)() = [] {};
    // Once the application exists: the system's own settings for held keys, for closing a
    // window that a modal box blocks, and the fonts the system lacks.
    void (*onceApplicationMade)(QApplication& application) = AddCarriedFonts;

    // When a timer is made: its alarm, which calls `expired` on the event loop once its deadline
    // has come.
    std::unique_ptr<TAlarm> (*makeAlarm)(std::function<void()> expired) = MakePreciseTimerAlarm;
    // At each key event: its virtual-key code (platform/keys.h).
    std::int32_t (*keyCode)(const QKeyEvent& event) = QtKeyCode;
    // When the window first shows a picture, and again when its size in device pixels (`size`,
    // at `ratio` device pixels to a client pixel) changes: the way its pictures go to the screen,
    // the display system's own where it serves this window, else Qt's backing store.
    std::unique_ptr<TPresenter> (*makePresenter)(QWidget& window, QSize size,
                                                 double ratio) = MakeBackingStorePresenter;
    // When a window is to hide: where hiding it while the display system has a frame of it in
    // flight is not safe (Qt 6.4's Wayland plugin answers frame callbacks on a thread of its own,
    // with no lock against the hiding), calls `hide` once there is none and is true; false, with
    // `hide` not called, where the window may be hidden at once.
    bool (*hideAfterFrame)(QWidget& window, std::function<void()> hide) = [](QWidget&, std::function<void()>) {
        return false;
    };
    // When a window shows again: should its hiding still wait, the wait ends without hiding it.
    void (*shownAgain)(QWidget& window) = [](QWidget&) {};

    // When the program is asked to end (TApplication::Terminate), once the event loop is told to
    // return: where it never returns, as on a web page, the system's own end of the program.
    void (*whenEndAsked)(int status) = [](int) {};
    // After the program's own clean-up, before Qt's teardown: where that teardown is not safe,
    // ends the program with `status` at once; elsewhere returns, and Qt's teardown ends it.
    void (*beforeQtTeardown)(int status) = [](int) {};

    // What the display system the application runs on does: whether its native window is
    // exposed exactly while it is mapped (X11), so that a window no longer exposed is hidden.
    bool (*exposedWhileMapped)() = OnX11;
    // Whether Qt's backing store clears the region a paint begins with (Wayland's).
    bool (*storeClearsPaintedRegion)() = OnWayland;
};

// The backend this program is built with.
extern const TBackend backend;
