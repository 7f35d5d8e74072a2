// Hiding a window on Wayland only once Qt has no frame callback of it pending.
//
// Qt 6.4's Wayland plugin takes each frame callback of its own windows on a thread of its own,
// which destroys the callback when it is answered, while hiding the window destroys a callback
// still pending on the main thread, with no lock between the two: a window hidden just as the
// compositor answers aborts the program or crashes its event thread. Qt holds a window's update
// request back while a callback of it is pending, so the window is hidden when one comes, or
// after a quarter of a second where the compositor answers nothing (a window it does not show);
// a hiding asked for while one waits for the same window is dropped.
#include "platform/wayland/frame_wait.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <utility>

#include "platform/desktop/qt_platform.h"

namespace {

// A compositor answers a shown window's frame within a frame or two.
constexpr std::chrono::milliseconds Patience{250};

const char* const WaitName = "frameWait";

// Waits for the window's update request, then hides it before it could paint again; gone with it.
class TFrameWait final : public QObject {
public:
    TFrameWait(QWidget& window, std::function<void()> hide) : QObject(&window), hide_(std::move(hide)) {
        setObjectName(QLatin1String(WaitName));
        window.windowHandle()->installEventFilter(this);
        QTimer::singleShot(Patience, this, [this] { Hide(); });
        window.windowHandle()->requestUpdate();
    }

    // Ends the wait without hiding the window; the window's next hiding waits anew.
    void Drop() {
        hide_ = nullptr;
        setObjectName(QString());
        deleteLater();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::UpdateRequest || !hide_) return QObject::eventFilter(watched, event);
        Hide();
        return true;  // the window is hidden: nothing to paint
    }

private:
    void Hide() {
        if (!hide_) return;
        const std::function<void()> hide = std::exchange(hide_, nullptr);
        Drop();
        hide();
    }

    std::function<void()> hide_;
};

}  // namespace

bool HideAfterWaylandFrame(QWidget& window, std::function<void()> hide) {
    if (!OnWayland() || !window.isVisible() || window.windowHandle() == nullptr) return false;
    auto* waiting = window.findChild<TFrameWait*>(QLatin1String(WaitName), Qt::FindDirectChildrenOnly);
    if (waiting == nullptr) new TFrameWait(window, std::move(hide));
    return true;
}

void KeepShownOnWayland(QWidget& window) {
    if (auto* waiting = window.findChild<TFrameWait*>(QLatin1String(WaitName), Qt::FindDirectChildrenOnly)) {
        waiting->Drop();
    }
}
