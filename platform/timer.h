// A periodic timer on the event loop that keeps its average rate exactly.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/backend.h"

// After a stall, the late event is followed at once by at most this many more, so that three
// come back to back; then the timer takes up its beat again.
inline constexpr int MaxCatchUpEvents = 2;

// When the event after one that was due at `due` is due, at `now`: one interval after `due`,
// so a late event is followed by an earlier one and no time is lost; but after a stall of more
// than an interval only MaxCatchUpEvents more are due at once, and the beat starts again from
// the last of them.
TTimerClock::time_point NextDeadline(TTimerClock::time_point due, TTimerClock::time_point now,
                                     std::chrono::milliseconds interval);
// The first beat of a cadence through `due`, `interval` apart, that is not yet past at `now`.
TTimerClock::time_point NextBeat(TTimerClock::time_point due, TTimerClock::time_point now,
                                 std::chrono::milliseconds interval);

// `due` moved by at most half of `step` (earlier on a tie) to the nearest instant a whole
// number of steps away from `otherDue`. With `step` the greatest common divisor of two timers'
// intervals, the two then fall due at the same instant wherever their cadences can meet.
TTimerClock::time_point InStepWith(TTimerClock::time_point due, TTimerClock::time_point otherDue,
                                   TTimerClock::duration step);

// Events come through the one event loop, never on another thread. Switching the timer on
// starts the count afresh, the first event one full interval later; switching it to the state
// it already has does nothing. A new timer is off, with an interval of 1000 ms.
class TTimer {
public:
    TTimer();
    ~TTimer();
    TTimer(const TTimer&) = delete;
    TTimer& operator=(const TTimer&) = delete;

    std::int32_t Interval() const { return interval_; }
    // Milliseconds; on a running timer it starts the count afresh.
    void SetInterval(std::int32_t milliseconds);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // While held, the timer raises no events and does not wake the program, whether enabled or
    // not; it keeps its beat all the same. Resume ends the hold: the next event comes at the
    // first beat of that cadence still to come, as if no events had been missed.
    void Hold();
    void Resume();
    bool Held() const { return held_; }
    // While `other` runs (enabled and not held), each deadline of this timer after an event is
    // moved by at most half the greatest common divisor of the two intervals, so that the two
    // fall due together wherever they can and the program wakes once for both: at 30 and 20 ms,
    // every second event of this timer comes with every third of the other's. The first event
    // after switching on still comes one full interval later; after the other starts afresh,
    // one interval of this timer is longer or shorter by up to that half, then the beat holds.
    void KeepInStepWith(const TTimer& other) { inStepWith_ = &other; }
    // When the next event is due; meaningful while enabled and not held.
    TTimerClock::time_point Due() const { return due_; }

    std::function<void()> OnTimer;

private:
    void Start();
    void Expired();
    void Arm();

    std::int32_t interval_ = 1000;
    bool enabled_ = false;
    bool held_ = false;
    TTimerClock::time_point due_;   // when the next event is due
    std::unique_ptr<TAlarm> alarm_;  // armed for due_ while the timer is on and not held
    const TTimer* inStepWith_ = nullptr;
};
