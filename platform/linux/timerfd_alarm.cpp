// The alarm on Linux: a timerfd on the monotonic clock, expiring at the absolute nanosecond.
#include <QSocketNotifier>
#include <sys/timerfd.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/backend.h"
#include "platform/linux/timerfd_alarm.h"

namespace {

// Without a timer the game cannot run at all, and a timer is made where nothing can be given
// back (a timer's construction, often inside the rules' call): the program ends here, with the
// system's word and a core, as on any broken ground.
int CreateTimerDescriptor() {
    const int descriptor = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (descriptor < 0) {
        std::perror("timerfd_create");
        std::abort();
    }
    return descriptor;
}

// Setting the time fails only for a descriptor or a time this file got wrong (no cancel flag is
// given, and every time is in range); an alarm that silently stopped would freeze the game, so a
// failure ends the program as the timer's creation does.
void SetTime(int descriptor, int flags, const itimerspec& expiry) {
    if (timerfd_settime(descriptor, flags, &expiry, nullptr) == 0) return;
    std::perror("timerfd_settime");
    std::abort();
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

// Qt's own timers wait in whole milliseconds, so an event is up to a millisecond late on top of
// what the machine adds; a timerfd expires at the absolute nanosecond deadline, and neither an
// expiry nor a new deadline allocates anything.
class TTimerfdAlarm final : public TAlarm {
public:
    explicit TTimerfdAlarm(std::function<void()> expired)
        : expired_(std::move(expired)), descriptor_(CreateTimerDescriptor()),
          notifier_(descriptor_, QSocketNotifier::Read) {
        QObject::connect(&notifier_, &QSocketNotifier::activated, [this] { Expired(); });
    }
    ~TTimerfdAlarm() override {
        notifier_.setEnabled(false);
        close(descriptor_);  // nothing was written through it, so its close has nothing to lose
    }
    TTimerfdAlarm(const TTimerfdAlarm&) = delete;
    TTimerfdAlarm& operator=(const TTimerfdAlarm&) = delete;

    void Arm(TTimerClock::time_point deadline) override {
        const itimerspec expiry = AbsoluteExpiry(deadline);
        SetTime(descriptor_, TFD_TIMER_ABSTIME, expiry);
    }
    void Disarm() override {
        const itimerspec never{};
        SetTime(descriptor_, 0, never);
    }

private:
    void Expired() {
        // Setting a new expiry clears the count of the old one, so an alarm armed again or
        // disarmed after it expired and before the loop saw it has nothing to read here.
        std::uint64_t expirations = 0;
        if (read(descriptor_, &expirations, sizeof expirations) != sizeof expirations) return;
        expired_();
    }

    std::function<void()> expired_;
    int descriptor_;
    QSocketNotifier notifier_;  // tells the event loop when the timerfd has expired
};

}  // namespace

std::unique_ptr<TAlarm> MakeTimerfdAlarm(std::function<void()> expired) {
    return std::make_unique<TTimerfdAlarm>(std::move(expired));
}
