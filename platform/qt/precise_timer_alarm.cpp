// The alarm on any system: one of Qt's precise timers, started for what is left to the deadline.
#include <QTimer>
#include <utility>

#include "platform/backend.h"

namespace {

// Qt's timers wait in whole milliseconds and from the moment they start, so the time left is
// rounded up, and a timer that comes before the deadline all the same waits on for the rest.
// Each start registers a timer with Qt's event loop, which allocates: Linux's alarm does not.
class TPreciseTimerAlarm final : public TAlarm {
public:
    explicit TPreciseTimerAlarm(std::function<void()> expired) : expired_(std::move(expired)) {
        timer_.setSingleShot(true);
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Expired(); });
    }

    void Arm(TTimerClock::time_point deadline) override {
        deadline_ = deadline;
        StartForTheRest();
    }
    void Disarm() override { timer_.stop(); }

private:
    void StartForTheRest() {
        const auto left = deadline_ - TTimerClock::now();
        const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(left).count();
        timer_.start(static_cast<int>(std::max<decltype(milliseconds)>(0, milliseconds)));
    }
    void Expired() {
        if (TTimerClock::now() < deadline_) {
            StartForTheRest();
            return;
        }
        expired_();
    }

    std::function<void()> expired_;
    QTimer timer_;
    TTimerClock::time_point deadline_;
};

}  // namespace

std::unique_ptr<TAlarm> MakePreciseTimerAlarm(std::function<void()> expired) {
    return std::make_unique<TPreciseTimerAlarm>(std::move(expired));
}
