// The timer's contract: when its events are due, switching it on and off, and catching up.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <thread>
#include <vector>

#include "platform/timer.h"

namespace {

using namespace std::chrono_literals;
using TimePoint = TTimerClock::time_point;

const TimePoint start = TimePoint() + 1h;

TEST(NextDeadline, KeepsTheBeatOfTheFirstDeadline) {
    struct TCase {
        const char* what;
        std::chrono::milliseconds firedLate;  // how long after it was due the event came
        TimePoint expected;
    };
    const TCase cases[] = {
        {"on time", 0ms, start + 20ms},
        {"a little late: the next one comes sooner", 7ms, start + 20ms},
        {"one interval late: the next one is due at once", 20ms, start + 20ms},
        {"after a stall, at most two at once", 200ms, start + 180ms},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(NextDeadline(start, start + c.firedLate, 20ms), c.expected);
    }
}

// Delivers every event that is due at `now`, as a loop that came back from a stall would.
int EventsDueAt(TimePoint& due, TimePoint now, std::chrono::milliseconds interval) {
    int events = 0;
    while (due <= now && events < 1000) {
        ++events;
        due = NextDeadline(due, now, interval);
    }
    return events;
}

TEST(NextDeadline, AStallIsFollowedByABoundedCatchUpAndThenTheBeat) {
    TimePoint due = start;
    EXPECT_EQ(EventsDueAt(due, start + 1s, 20ms), 1 + MaxCatchUpEvents);
    EXPECT_EQ(due, start + 1s + 20ms);
    // Late by less than an interval each time: nothing is lost over many events.
    due = start;
    int events = 0;
    for (int i = 0; i < 500; ++i) events += EventsDueAt(due, start + i * 20ms + 13ms, 20ms);
    EXPECT_EQ(events, 500);
    EXPECT_EQ(due, start + 500 * 20ms);
}

TEST(NextBeat, IsTheFirstBeatOfTheOldCadenceNotYetPast) {
    struct TCase {
        const char* what;
        std::chrono::milliseconds resumedAfter;  // since the beat that was due when it was held
        TimePoint expected;
    };
    const TCase cases[] = {
        {"before that beat: the beat itself", -5ms, start},
        {"on the beat", 0ms, start},
        {"just after it: the next one", 1ms, start + 30ms},
        {"many beats later: still on the old grid", 301ms, start + 330ms},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(NextBeat(start, start + c.resumedAfter, 30ms), c.expected);
    }
}

TEST(InStepWith, MovesADeadlineByAtMostHalfAStepOntoTheOthersGrid) {
    struct TCase {
        const char* what;
        std::chrono::milliseconds ahead;  // of the other's deadline
        std::chrono::milliseconds moved;
    };
    const TCase cases[] = {
        {"already in step", 0ms, 0ms},
        {"a whole number of steps apart", 30ms, 0ms},
        {"a little after a step: earlier", 3ms, -3ms},
        {"a little before a step: later", 7ms, 3ms},
        {"half a step: earlier", 5ms, -5ms},
        {"behind the other", -3ms, 3ms},
        {"far behind", -27ms, -3ms},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(InStepWith(start + c.ahead, start, 10ms), start + c.ahead + c.moved);
    }
    EXPECT_EQ(InStepWith(start + 1234567ns, start, 10ms), start);
}

// Runs the event loop until the timer has fired `events` times (or ten seconds have passed).
void RunUntil(const int& fired, int events) {
    const auto giveUp = TTimerClock::now() + 10s;
    while (fired < events && TTimerClock::now() < giveUp) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
}

TEST(Timer, IsOffWhenNew) {
    TTimer timer;
    EXPECT_FALSE(timer.Enabled());
    EXPECT_EQ(timer.Interval(), 1000);
}

TEST(Timer, FirstEventComesOneFullIntervalAfterSwitchingOn) {
    TTimer timer;
    timer.SetInterval(50);
    int fired = 0;
    TimePoint firedAt;
    timer.OnTimer = [&] {
        if (++fired == 1) firedAt = TTimerClock::now();
    };
    // Switched on, off before the event and on again: the count starts afresh.
    timer.SetEnabled(true);
    std::this_thread::sleep_for(30ms);
    timer.SetEnabled(false);
    timer.SetEnabled(true);
    const TimePoint switchedOn = TTimerClock::now();
    RunUntil(fired, 1);
    ASSERT_EQ(fired, 1);
    EXPECT_GE(firedAt - switchedOn, 50ms);
}

TEST(Timer, SwitchingOnWhatIsOnDoesNotRestartTheCount) {
    TTimer timer;
    timer.SetInterval(100);
    int fired = 0;
    timer.OnTimer = [&] { ++fired; };
    timer.SetEnabled(true);
    std::this_thread::sleep_for(60ms);
    timer.SetEnabled(true);
    std::this_thread::sleep_for(60ms);
    // Due since 20 ms; a restarted count would make it due only in 40 ms.
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(fired, 1);
}

TEST(Timer, SwitchedOffItStopsAtOnce) {
    TTimer timer;
    timer.SetInterval(10);
    int fired = 0;
    timer.OnTimer = [&] {
        ++fired;
        timer.SetEnabled(false);
    };
    timer.SetEnabled(true);
    RunUntil(fired, 1);
    std::this_thread::sleep_for(30ms);
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(fired, 1);
}

TEST(Timer, AfterAStallCatchesUpByAFewEventsNotABurst) {
    TTimer timer;
    timer.SetInterval(100);
    int fired = 0;
    timer.OnTimer = [&] {
        if (++fired == 1) std::this_thread::sleep_for(1s);  // ten intervals of nothing
    };
    timer.SetEnabled(true);
    RunUntil(fired, 1);
    ASSERT_EQ(fired, 1);
    // The late event and the catch-up come without waiting; then the beat is 100 ms away.
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(fired - 1, 1 + MaxCatchUpEvents);
}

// Held, a running timer raises nothing, however long; resumed, it beats again (on its old grid,
// which NextBeat shows), and holding or resuming twice is the same as once.
TEST(Timer, HeldItIsSilentAndResumedItKeepsItsOldBeat) {
    TTimer timer;
    timer.SetInterval(20);
    int fired = 0;
    std::vector<TimePoint> firedAt;
    timer.OnTimer = [&] {
        ++fired;
        firedAt.push_back(TTimerClock::now());
    };
    timer.SetEnabled(true);
    RunUntil(fired, 1);
    timer.Hold();
    timer.Hold();
    EXPECT_TRUE(timer.Held());
    EXPECT_TRUE(timer.Enabled());
    std::this_thread::sleep_for(100ms);
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(fired, 1);
    timer.Resume();
    timer.Resume();
    const TimePoint resumed = TTimerClock::now();
    // A loaded machine may bring a catch-up event in the same pass: at least, not exactly.
    RunUntil(fired, 3);
    ASSERT_GE(fired, 3);
    EXPECT_GE(firedAt[1], resumed);
    // Held while switched off, and switched on: nothing until resumed.
    timer.SetEnabled(false);
    timer.Hold();
    timer.SetEnabled(true);
    const int beforeResume = fired;
    std::this_thread::sleep_for(50ms);
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(fired, beforeResume);
    timer.Resume();
    RunUntil(fired, beforeResume + 1);
    EXPECT_GT(fired, beforeResume);
}

TEST(Timer, ASwitchInsideTheHandlerHasTheLastWord) {
    TTimer timer;
    timer.SetInterval(20);
    int fired = 0;
    TimePoint switchedOn;
    TimePoint secondAt;
    timer.OnTimer = [&] {
        ++fired;
        if (fired == 1) {
            // As a new game does from inside the tick: off, then on again.
            timer.SetEnabled(false);
            std::this_thread::sleep_for(50ms);
            timer.SetEnabled(true);
            switchedOn = TTimerClock::now();
        } else if (fired == 2) {
            secondAt = TTimerClock::now();
        }
    };
    timer.SetEnabled(true);
    RunUntil(fired, 2);
    // A second event that came late on a busy machine may bring the third in the same pass.
    ASSERT_GE(fired, 2);
    EXPECT_GE(secondAt - switchedOn, 20ms);
}

// The drawing timer kept in step with the ticks, as the window keeps them: once it has fired,
// its next deadline is a whole number of 10 ms from the tick timer's, so every 60 ms the two
// wake the program once. The first event still waits a whole interval.
TEST(Timer, KeptInStepItFallsDueWithTheOther) {
    TTimer ticks;
    ticks.SetInterval(20);
    ticks.SetEnabled(true);
    std::this_thread::sleep_for(7ms);  // the frames start out of step
    TTimer frames;
    frames.SetInterval(30);
    frames.KeepInStepWith(ticks);
    int fired = 0;
    TimePoint firstAt;
    std::vector<std::chrono::nanoseconds> offsets;
    frames.OnTimer = [&] {
        if (++fired == 1) firstAt = TTimerClock::now();
        offsets.push_back((frames.Due() - ticks.Due()) % 10ms);
    };
    const TimePoint switchedOn = TTimerClock::now();
    frames.SetEnabled(true);
    RunUntil(fired, 4);
    ASSERT_GE(fired, 4);
    EXPECT_GE(firstAt - switchedOn, 30ms);
    for (const std::chrono::nanoseconds offset : offsets) EXPECT_EQ(offset, 0ns);
}

}  // namespace
