// A periodic timer on the event loop that keeps its average rate exactly.
#include "platform/timer.h"

#include <algorithm>

TTimerClock::time_point NextDeadline(TTimerClock::time_point due, TTimerClock::time_point now,
                                     std::chrono::milliseconds interval) {
    const TTimerClock::time_point earliest = now - (MaxCatchUpEvents - 1) * interval;
    return std::max(due + interval, earliest);
}

TTimer::TTimer() {
    // A single shot aimed at each deadline in turn, rather than Qt's own repetition, which
    // schedules from the moment it fires and so loses the lateness of every event.
    qtTimer_.setSingleShot(true);
    qtTimer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&qtTimer_, &QTimer::timeout, [this] { Fire(); });
}

void TTimer::SetInterval(std::int32_t milliseconds) {
    if (milliseconds == interval_) return;
    interval_ = milliseconds;
    if (enabled_) Start();
}

void TTimer::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (enabled_) {
        Start();
    } else {
        qtTimer_.stop();
    }
}

void TTimer::Start() {
    const TTimerClock::time_point now = TTimerClock::now();
    due_ = now + std::chrono::milliseconds(interval_);
    ArmFor(now);
}

void TTimer::Fire() {
    // The next event is aimed before the handler runs, so that a handler which switches the
    // timer (off, or off and on again) has the last word.
    const TTimerClock::time_point now = TTimerClock::now();
    due_ = NextDeadline(due_, now, std::chrono::milliseconds(interval_));
    ArmFor(now);
    if (OnTimer) OnTimer();
}

void TTimer::ArmFor(TTimerClock::time_point now) {
    // Whole milliseconds, rounded up: an event may come a little late, never early.
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(due_ - now);
    qtTimer_.start(std::max(wait, std::chrono::milliseconds(0)));
}
