// A periodic timer on the event loop that keeps its average rate exactly.
#include "platform/timer.h"

#include <algorithm>
#include <numeric>

TTimerClock::time_point NextDeadline(TTimerClock::time_point due, TTimerClock::time_point now,
                                     std::chrono::milliseconds interval) {
    const TTimerClock::time_point earliest = now - (MaxCatchUpEvents - 1) * interval;
    return std::max(due + interval, earliest);
}

TTimerClock::time_point NextBeat(TTimerClock::time_point due, TTimerClock::time_point now,
                                 std::chrono::milliseconds interval) {
    if (due >= now) return due;
    const auto period = std::chrono::duration_cast<TTimerClock::duration>(interval);
    return due + ((now - due) / period + 1) * period;
}

TTimerClock::time_point InStepWith(TTimerClock::time_point due, TTimerClock::time_point otherDue,
                                   TTimerClock::duration step) {
    auto ahead = (due - otherDue) % step;  // with the sign of the difference
    if (ahead < TTimerClock::duration::zero()) ahead += step;
    return ahead * 2 <= step ? due - ahead : due + (step - ahead);
}

// Each event is aimed at an absolute deadline on the monotonic clock, so that the time the
// system takes to wake the loop is not added to the next interval.
TTimer::TTimer() : alarm_(backend.makeAlarm([this] { Expired(); })) {}

TTimer::~TTimer() = default;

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
        alarm_->Disarm();
    }
}

void TTimer::Hold() {
    if (held_) return;
    held_ = true;
    alarm_->Disarm();
}

void TTimer::Resume() {
    if (!held_) return;
    held_ = false;
    if (!enabled_) return;
    due_ = NextBeat(due_, TTimerClock::now(), std::chrono::milliseconds(interval_));
    Arm();
}

void TTimer::Start() {
    due_ = TTimerClock::now() + std::chrono::milliseconds(interval_);
    Arm();
}

void TTimer::Expired() {
    // The next event is aimed before the handler runs, so that a handler which switches the
    // timer (off, or off and on again) has the last word.
    due_ = NextDeadline(due_, TTimerClock::now(), std::chrono::milliseconds(interval_));
    if (inStepWith_ != nullptr && inStepWith_->enabled_ && !inStepWith_->held_) {
        const std::chrono::milliseconds step(std::gcd(interval_, inStepWith_->interval_));
        if (step > std::chrono::milliseconds::zero()) due_ = InStepWith(due_, inStepWith_->due_, step);
    }
    Arm();
    if (OnTimer) OnTimer();
}

void TTimer::Arm() {
    if (!held_) alarm_->Arm(due_);
}
