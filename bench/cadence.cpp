// How well the real window's ticks and frames keep their beat over ten seconds of scripted play,
// and what the whole process spends on them: CPU time and heap allocations. `cadence STATE`
// measures the game in one state: play (the default), paused, help (behind the help box),
// report (behind the end-of-game report) or minimised.
#include <QGuiApplication>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <functional>
#include <iterator>
#include <string_view>
#include <thread>
#include <vector>

#include "busy_play.h"
#include "play_again.h"
#include "game/controls.h"
#include "game/game.h"
#include "game/rules_host.h"
#include "platform/application.h"
#include "platform/pixel_tally.h"
#include "process_use.h"
#include "window/form1.h"
#include "window/scene.h"

namespace {

using TClock = std::chrono::steady_clock;
using TMilliseconds = std::chrono::duration<double, std::milli>;

// The first second is left out: the window appears and the fonts are loaded then, and the game
// is brought into the state measured half-way through it.
constexpr std::chrono::seconds WarmUp{1};
constexpr std::chrono::milliseconds IntoTheState{500};
constexpr std::chrono::seconds Measured{10};

// When a timer's handler ran, and how long it took; the handler itself is the window's, called
// unchanged. Time, not the thread's CPU time: that clock is a system call on each reading, which
// would add two to every wake-up measured.
class TBeats {
public:
    explicit TBeats(TTimer& timer) : handler_(std::move(timer.OnTimer)) {
        times_.reserve(2000);
        handlerMs_.reserve(2000);
        timer.OnTimer = [this] {
            const TClock::time_point start = TClock::now();
            times_.push_back(start);
            handler_();
            handlerMs_.push_back(TMilliseconds(TClock::now() - start).count());
        };
    }

    // The time in the handlers that ran in [from, from + Measured), in milliseconds.
    double HandlerMsWithin(TClock::time_point from) const {
        double total = 0;
        for (std::size_t k = 0; k < times_.size(); ++k) {
            if (times_[k] >= from && times_[k] < from + Measured) total += handlerMs_[k];
        }
        return total;
    }

    // The moments in [from, from + Measured).
    std::vector<TClock::time_point> Within(TClock::time_point from) const {
        std::vector<TClock::time_point> within;
        std::copy_if(times_.begin(), times_.end(), std::back_inserter(within),
                     [from](TClock::time_point t) { return t >= from && t < from + Measured; });
        return within;
    }

private:
    std::function<void()> handler_;
    std::vector<TClock::time_point> times_;
    std::vector<double> handlerMs_;
};

// How many events a timer of `interval` milliseconds owes in the measured time.
long long Nominal(std::int32_t interval) {
    return std::chrono::milliseconds(Measured).count() / interval;
}

// The gaps between successive moments, shortest first.
std::vector<double> SortedGaps(const std::vector<TClock::time_point>& moments) {
    std::vector<double> gaps;
    for (std::size_t k = 1; k < moments.size(); ++k) {
        gaps.push_back(TMilliseconds(moments[k] - moments[k - 1]).count());
    }
    std::sort(gaps.begin(), gaps.end());
    if (gaps.empty()) gaps.push_back(0);
    return gaps;
}

// Nearest rank: the smallest gap that at least 99 % of the gaps do not exceed.
double P99(const std::vector<double>& sortedGaps) {
    return sortedGaps[(sortedGaps.size() * 99 + 99) / 100 - 1];
}

// A bare loop that sleeps until each deadline of `interval` for the measured time: how steady
// the machine's own timers are, which no event loop can beat.
std::vector<TClock::time_point> SleepLoop(std::int32_t interval) {
    std::vector<TClock::time_point> wakes;
    TClock::time_point due = TClock::now();
    const TClock::time_point end = due + Measured;
    while (due < end) {
        due += std::chrono::milliseconds(interval);
        std::this_thread::sleep_until(due);
        wakes.push_back(TClock::now());
    }
    return wakes;
}

// Brings the game from play into the state named; false for a name it does not know.
bool EnterState(std::string_view state) {
    if (state == "play") return true;
    if (state == "paused") {
        QTimer::singleShot(IntoTheState, Qt::PreciseTimer, [] { Form1->FormKeyDown(KeyP); });
    } else if (state == "help") {
        QTimer::singleShot(IntoTheState, Qt::PreciseTimer, [] { Form1->FormKeyDown(KeyF1); });
    } else if (state == "report") {
        // As a caught player's end of game does: the ticks stop, the report opens.
        QTimer::singleShot(IntoTheState, Qt::PreciseTimer, [] {
            Form1->SetSimulationTimer(false);
            Form1->ShowReport("Вас заели!", kills, 50);
        });
    } else if (state == "minimised") {
        QTimer::singleShot(IntoTheState, Qt::PreciseTimer, [] { Form1->showMinimized(); });
    } else {
        return false;
    }
    return true;
}

// The pixels of the measured frames, per frame: what changed beside what was drawn, filled,
// copied and sent for it.
void ReportPixels(const TPixelTally& from, const TPixelTally& to, std::size_t frames) {
    const double perFrame = frames > 0 ? 1.0 / static_cast<double>(frames) : 0;
    const auto each = [perFrame](std::uint64_t before, std::uint64_t after) {
        return static_cast<double>(after - before) * perFrame;
    };
    const double changed = each(from.changed, to.changed);
    const double drawn = each(from.drawn, to.drawn);
    const double filled = each(from.filled, to.filled);
    const double copied = each(from.copied, to.copied);
    const double sent = each(from.sent, to.sent);
    std::printf("  pixels per frame: %.0f changed, %.0f drawn, %.0f filled, %.0f copied, %.0f sent\n", changed,
                drawn, filled, copied, sent);
    std::printf("= pixels_changed_per_frame %.0f\n= pixels_drawn_per_frame %.0f\n= pixels_filled_per_frame %.0f\n"
                "= pixels_copied_per_frame %.0f\n= pixels_sent_per_frame %.0f\n",
                changed, drawn, filled, copied, sent);
}

void Report(std::string_view state, const std::vector<TClock::time_point>& ticks, std::size_t frames,
            std::int32_t tickInterval, std::int32_t frameInterval, int games,
            const TProcessUse& from, const TProcessUse& to, double tickMs, double frameMs) {
    const std::vector<double> gaps = SortedGaps(ticks);
    const double bareP99 = P99(SortedGaps(SleepLoop(tickInterval)));
    std::printf("cadence on %s, %.*s: %lld s after %lld s of warm-up, %d games (each report answered Yes)\n",
                QGuiApplication::platformName().toUtf8().constData(), static_cast<int>(state.size()),
                state.data(), static_cast<long long>(Measured.count()),
                static_cast<long long>(WarmUp.count()), games);
    std::printf("  ticks  %4zu / %lld = %.3f\n", ticks.size(), Nominal(tickInterval),
                static_cast<double>(ticks.size()) / static_cast<double>(Nominal(tickInterval)));
    std::printf("  drawing timer events %4zu / %lld = %.3f\n", frames, Nominal(frameInterval),
                static_cast<double>(frames) / static_cast<double>(Nominal(frameInterval)));
    std::printf("  tick gap p99 %.2f ms / %d ms = %.3f; median %.2f ms, max %.2f ms\n",
                P99(gaps), tickInterval, P99(gaps) / tickInterval, gaps[gaps.size() / 2],
                gaps.back());
    std::printf("  a bare sleep loop for %lld s just after: gap p99 %.2f ms / %d ms = %.3f\n",
                static_cast<long long>(Measured.count()), bareP99, tickInterval,
                bareP99 / tickInterval);
    std::printf("  tick gap p99 behind the bare loop's: %+.3f\n", (P99(gaps) - bareP99) / tickInterval);
    ReportProcessUse(from, to, static_cast<long>(frames));
    const double perFrame = frames > 0 ? 1.0 / static_cast<double>(frames) : 0;
    std::printf("  of which per frame period: %.3f ms in the frame handler, %.3f ms in ticks, the rest in the event loop and the window system\n",
                frameMs * perFrame, tickMs * perFrame);
    std::printf("= ticks_ratio %.4f\n= tick_p99_behind_bare %.4f\n= frame_events_per_second %.2f\n",
                static_cast<double>(ticks.size()) / static_cast<double>(Nominal(tickInterval)),
                (P99(gaps) - bareP99) / tickInterval,
                static_cast<double>(frames) / static_cast<double>(Measured.count()));
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view state = argc > 1 ? argv[1] : "play";
    if (auto problem = TApplication::ProblemBeforeStart(argc, argv)) {
        std::fprintf(stderr, "circle-shooter: %s\n", problem->c_str());
        return 1;
    }
    SetUpGame();
    CreateBuffer();
    TApplication application(argc, argv, "circle-shooter");
    application.CreateForm(Form1);
    TPlayAgain playAgain(*Form1);
    // The same game in every run, and in the naive reference's runs.
    TSeededRandom random(2026);
    // Inside the window's scope, which gives the rules back when the window goes.
    rules_host::Install({.services = &playAgain, .random = &random, .recorder = RulesHost().recorder});
    // The scripted player's input comes before every tick, as a player's events would.
    Form1->Timer2.OnTimer = [tick = std::move(Form1->Timer2.OnTimer), n = std::int64_t{0}]() mutable {
        GiveBusyInput(n++);
        tick();
    };
    TBeats ticks(Form1->Timer2);
    TBeats frames(Form1->Timer1);

    if (!EnterState(state)) {
        std::fprintf(stderr, "usage: cadence [play|paused|help|report|minimised]\n");
        return 2;
    }
    TProcessUse from;
    TProcessUse to;
    TPixelTally pixelsFrom;
    TPixelTally pixelsTo;
    QTimer::singleShot(WarmUp, Qt::PreciseTimer, [&] {
        from = SampleProcessUse();
        pixelsFrom = pixelTally;
    });
    QTimer::singleShot(WarmUp + Measured, Qt::PreciseTimer, [&] {
        to = SampleProcessUse();
        pixelsTo = pixelTally;
        TApplication::Terminate();
    });
    const std::int32_t tickInterval = Form1->Timer2.Interval();
    const std::int32_t frameInterval = Form1->Timer1.Interval();
    const int status = application.Run();
    ReleaseBuffer();
    Report(state, ticks.Within(from.wall), frames.Within(from.wall).size(), tickInterval, frameInterval,
           1 + playAgain.reports, from, to, ticks.HandlerMsWithin(from.wall), frames.HandlerMsWithin(from.wall));
    ReportPixels(pixelsFrom, pixelsTo, frames.Within(from.wall).size());
    return status;
}
