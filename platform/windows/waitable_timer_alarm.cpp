// The alarm on Windows: a high-resolution waitable timer, which the event loop waits on.
#define NOMINMAX
#include <windows.h>

#include <QWinEventNotifier>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/backend.h"
#include "platform/windows/waitable_timer_alarm.h"

namespace {

#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
#define CREATE_WAITABLE_TIMER_HIGH_RESOLUTION 0x00000002
#endif

[[noreturn]] void EndWithSystemError(const char* call) {
    std::fprintf(stderr, "%s failed: error %lu\n", call, GetLastError());
    std::abort();
}

// A high-resolution timer expires within a fraction of a millisecond of its time; Windows before
// 10 (version 1803) refuses the flag, and there the timer has the system's tick.
HANDLE CreateTimer() {
    HANDLE timer = CreateWaitableTimerExW(nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION,
                                          TIMER_ALL_ACCESS);
    if (timer == nullptr) timer = CreateWaitableTimerExW(nullptr, nullptr, 0, TIMER_ALL_ACCESS);
    // Without a timer the game cannot run at all, and a timer is made where nothing can be given
    // back (a timer's construction, often inside the rules' call): the program ends here.
    if (timer == nullptr) EndWithSystemError("CreateWaitableTimerExW");
    return timer;
}

// Setting or cancelling the timer fails only for a handle this file got wrong; an alarm that
// silently stopped would freeze the game, so a failure ends the program as the timer's creation
// does.
void Require(BOOL done, const char* call) {
    if (!done) EndWithSystemError(call);
}

// The timer is an auto-reset one: a wait that sees it expired resets it, so each expiry wakes
// the loop once. Its time is given relative to now, in units of 100 ns (a negative time), from
// the absolute deadline on the monotonic clock, so that the deadlines keep their beat.
class TWaitableTimerAlarm final : public TAlarm {
public:
    explicit TWaitableTimerAlarm(std::function<void()> expired)
        : expired_(std::move(expired)), timer_(CreateTimer()), notifier_(timer_) {
        QObject::connect(&notifier_, &QWinEventNotifier::activated, [this] { Expired(); });
    }
    ~TWaitableTimerAlarm() override {
        notifier_.setEnabled(false);
        CloseHandle(timer_);
    }
    TWaitableTimerAlarm(const TWaitableTimerAlarm&) = delete;
    TWaitableTimerAlarm& operator=(const TWaitableTimerAlarm&) = delete;

    void Arm(TTimerClock::time_point deadline) override {
        deadline_ = deadline;
        armed_ = true;
        const auto wait = std::chrono::duration_cast<std::chrono::nanoseconds>(
            deadline - TTimerClock::now());
        if (wait.count() <= 0) {
            // Due now: straight to the event loop, without the round trip through the thread
            // that waits on the timer, so that a catch-up comes back to back. The call posted
            // is a functor, which Qt allocates: only an event already late costs that.
            QMetaObject::invokeMethod(&notifier_, [this] { Expired(); }, Qt::QueuedConnection);
            return;
        }
        LARGE_INTEGER due;
        due.QuadPart = -((wait.count() + 99) / 100);
        Require(SetWaitableTimer(timer_, &due, 0, nullptr, nullptr, FALSE), "SetWaitableTimer");
    }
    void Disarm() override {
        armed_ = false;
        Require(CancelWaitableTimer(timer_), "CancelWaitableTimer");
    }

private:
    // An expiry that the loop sees after the alarm was armed again or disarmed may not be the
    // one asked for now: only the deadline set last counts, once the monotonic clock has reached
    // it. The timer counts on a clock of its own, so an expiry a little early waits on for the
    // rest.
    void Expired() {
        if (!armed_) return;
        if (TTimerClock::now() < deadline_) {
            Arm(deadline_);
            return;
        }
        armed_ = false;
        expired_();
    }

    std::function<void()> expired_;
    HANDLE timer_;
    QWinEventNotifier notifier_;  // tells the event loop when the timer has expired
    TTimerClock::time_point deadline_;
    bool armed_ = false;
};

}  // namespace

std::unique_ptr<TAlarm> MakeWaitableTimerAlarm(std::function<void()> expired) {
    return std::make_unique<TWaitableTimerAlarm>(std::move(expired));
}
