// A periodic timer on the event loop that keeps its average rate exactly.
#include "platform/timer.h"

#include <sys/timerfd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

int CreateTimerDescriptor() {
    const int descriptor = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (descriptor < 0) {
        std::perror("timerfd_create");
        std::abort();  // without a timer the game cannot run at all
    }
    return descriptor;
}

// steady_clock is CLOCK_MONOTONIC on Linux, so its time points are the timerfd's absolute times.
itimerspec AbsoluteExpiry(TTimerClock::time_point at) {
    const auto sinceEpoch = std::chrono::duration_cast<std::chrono::nanoseconds>(at.time_since_epoch());
    itimerspec expiry{};
    expiry.it_value.tv_sec = static_cast<time_t>(sinceEpoch.count() / 1'000'000'000);
    expiry.it_value.tv_nsec = static_cast<long>(sinceEpoch.count() % 1'000'000'000);
    // A zero time would disarm the timer; the clock's epoch is long past.
    if (expiry.it_value.tv_sec == 0 && expiry.it_value.tv_nsec == 0) expiry.it_value.tv_nsec = 1;
    return expiry;
}

}  // namespace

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

// Qt's own timers wait in whole milliseconds, so an event is up to a millisecond late on top of
// what the machine adds; a timerfd expires at the absolute nanosecond deadline, and neither an
// expiry nor a new deadline allocates anything.
TTimer::TTimer()
    : descriptor_(CreateTimerDescriptor()), notifier_(descriptor_, QSocketNotifier::Read) {
    QObject::connect(&notifier_, &QSocketNotifier::activated, [this] { Expired(); });
}

TTimer::~TTimer() {
    notifier_.setEnabled(false);
    close(descriptor_);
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
        Disarm();
    }
}

void TTimer::Hold() {
    if (held_) return;
    held_ = true;
    Disarm();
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
    // Setting a new expiry clears the count of the old one, so a timer switched off, or off and
    // on again, after it expired and before the loop saw it has nothing to read here.
    std::uint64_t expirations = 0;
    if (read(descriptor_, &expirations, sizeof expirations) != sizeof expirations) return;
    // The next event is aimed before the handler runs, so that a handler which switches the
    // timer (off, or off and on again) has the last word.
    due_ = NextDeadline(due_, TTimerClock::now(), std::chrono::milliseconds(interval_));
    Arm();
    if (OnTimer) OnTimer();
}

void TTimer::Arm() {
    if (held_) return;
    // A deadline already past expires at once: the event is due now.
    const itimerspec expiry = AbsoluteExpiry(due_);
    timerfd_settime(descriptor_, TFD_TIMER_ABSTIME, &expiry, nullptr);
}

void TTimer::Disarm() {
    const itimerspec never{};
    timerfd_settime(descriptor_, 0, &never, nullptr);
}
