// Hiding a window on Wayland only once Qt has no frame callback of it pending.
#include "platform/wayland/frame_wait.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <utility>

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

bool HideAfterFrame(QWidget& window, std::function<void()> hide) {
    const bool native = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    if (!native || !window.isVisible() || window.windowHandle() == nullptr) return false;
    auto* waiting = window.findChild<TFrameWait*>(QLatin1String(WaitName), Qt::FindDirectChildrenOnly);
    if (waiting == nullptr) new TFrameWait(window, std::move(hide));
    return true;
}

void KeepShown(QWidget& window) {
    if (auto* waiting = window.findChild<TFrameWait*>(QLatin1String(WaitName), Qt::FindDirectChildrenOnly)) {
        waiting->Drop();
    }
}
