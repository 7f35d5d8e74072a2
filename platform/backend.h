// What each system does its own way, behind one set of calls that every backend defines with the
// sources of its own folder (linux/, windows/, web/, qt/), chosen once in platform/CMakeLists.txt.
// Qt's start of its platform with the display check (platform/platform_start.h) and the key codes
// (VirtualKeyCode in platform/keys.h) are chosen the same way.
#pragma once

#include <chrono>
#include <functional>
#include <memory>

class QApplication;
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

// An alarm that calls `expired` on the event loop once its deadline has come.
std::unique_ptr<TAlarm> MakeAlarm(std::function<void()> expired);

// Before the application exists: the system's own settings for Qt's platform.
void PrepareQtPlatform();

// Once the application exists: the system's own settings for held keys and for closing a window
// that a modal box blocks.
void AdaptToSystem(QApplication& application);

// The way the window's pictures are to go to the screen, made when it first shows one and again
// when its size in device pixels (`size`, at `ratio` device pixels to a client pixel) changes:
// the display system's own where it serves this window, else Qt's backing store.
std::unique_ptr<TPresenter> MakePresenter(QWidget& window, QSize size, double ratio);

// Hides `window` once the display system has no frame of it in flight, where hiding it sooner
// is not safe (Qt 6.4's Wayland plugin answers frame callbacks on a thread of its own, with no
// lock against the hiding): calls `hide` later and is true. False, with `hide` not called, where
// the window may be hidden at once.
bool HideAfterFrame(QWidget& window, std::function<void()> hide);
// A window shown again while its hiding waits stays shown: the wait ends without hiding it.
void KeepShown(QWidget& window);

// When the program is asked to end (TApplication::Terminate): where the event loop never
// returns, as on a web page, the system's own end of the program; elsewhere nothing, and the
// program ends once the loop has returned.
void ProgramEndRequested(int status);

// After the program's own clean-up, before Qt's teardown: ends the program with `status` at once
// where that teardown is not safe, and returns elsewhere.
void EndProgram(int status);
