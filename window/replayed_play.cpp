// A recorded game played back in the window: the replay waits for each item's time in a nested
// event loop, so that the frames go on being drawn meanwhile.
#include "window/replayed_play.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>

#include "game/controls.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "window/translated_texts.h"

TReplayedPlay::TReplayedPlay(TProblemSink said) : said_(std::move(said)) {}

std::optional<std::string> TReplayedPlay::Open(const std::string& path) { return recording_.Open(path, *this); }

void TReplayedPlay::Attach(TForm1& form) {
    form_ = &form;
    form.PlayBack(*this);
    // Qt's own end on the last window closing is called off by any window shown after it, and
    // the replay shows its boxes again and again: it ends the program itself, at once.
    QObject::connect(qApp, &QGuiApplication::lastWindowClosed, [this] {
        closing_ = true;
        TApplication::Terminate(0);
    });
    QTimer::singleShot(0, [this] { Play(); });
}

void TReplayedPlay::Play() {
    start_ = TClock::now();
    const TReplayVerdict verdict = VerdictOf(recording_.Play());
    if (verdict.problem) said_(*verdict.problem);
    if (!closing_) TApplication::Terminate(verdict.fails ? 1 : 0);
}

// Waits in a nested event loop, woken by a timer at the item's time or by the pause keys; the
// loop also ends when the program does, and then the replay stops. An item that is due already
// still lets through what waits (a close, a frame), so that no file, however crowded, keeps the
// window from closing.
bool TReplayedPlay::WaitUntil(std::uint64_t time) {
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, [this] { Wake(); });
    // The reader holds every item's time within MaxItemTime, which the clock's nanoseconds hold.
    const auto wait = std::chrono::milliseconds(static_cast<std::int64_t>(time));
    while (!closing_) {
        const TClock::time_point now = TClock::now();
        const TClock::time_point due = start_ + wait;
        const bool dueNow = !paused_ && now >= due;
        if (!paused_) {
            // Woken at least once a second, so that the interval fits the timer.
            timer.start(dueNow ? 0 : static_cast<int>(std::min<std::int64_t>(
                std::chrono::ceil<std::chrono::milliseconds>(due - now).count(), 1000)));
        }
        QEventLoop loop;
        waiting_ = &loop;
        woken_ = false;
        loop.exec();
        waiting_ = nullptr;
        if (!woken_) closing_ = true;
        else if (dueNow) return true;
    }
    return false;
}

void TReplayedPlay::Wake() {
    woken_ = true;
    if (waiting_ != nullptr) waiting_->quit();
}

// The viewer's pause holds the replay's clock; the time paused is added to every later item.
void TReplayedPlay::TogglePause() {
    if (paused_) {
        start_ += TClock::now() - pausedAt_;
    } else {
        pausedAt_ = TClock::now();
    }
    paused_ = !paused_;
    Wake();
}

void TReplayedPlay::Apply(const TInput& input) { form_->TakeInput(input); }

void TReplayedPlay::ViewerInput(const TInput& input) {
    if (input.kind != TInputKind::KeyDown) return;
    if (IsPauseKey(input.key)) TogglePause();
}

void TReplayedPlay::ReportShown(std::string_view text, std::int32_t killCount, std::int32_t hitPercent) {
    OpenErrorDialog(*form_, TranslatedReport(text, killCount, hitPercent));
}

void TReplayedPlay::HelpShown(std::string_view caption, std::string_view text) {
    OpenMessageBox(*form_, TranslatedHelp(caption), TranslatedHelp(text));
}

void TReplayedPlay::BoxClosed() { CloseBoxes(*form_); }
