// The page the game runs in: its title, icon, keyboard after a box, boxes over the game, hidden
// tab and the end.
#include "platform/web/page.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QIcon>
#include <QWidget>
#include <QWindow>
#include <emscripten/html5.h>
#include <emscripten/val.h>
#include <qpa/qwindowsysteminterface.h>

#include "platform/desktop/translations.h"
#include "platform/web/presenter.h"

namespace {

using emscripten::val;

// The texts the page ends with, in the game's catalogue with its other texts.
const char* const GameOverSource = QT_TRANSLATE_NOOP("Page", "Игра окончена.");
const char* const NewGameSource = QT_TRANSLATE_NOOP("Page", "Новая игра");

std::string PageText(const char* source) {
    const std::optional<QString> translated = TTranslations::GameText("Page", source);
    return translated ? translated->toStdString() : std::string(source);
}

// The game's own window: the one without a parent, where the boxes have the form as theirs.
QWidget* MainWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->parentWidget() == nullptr) return widget;
    }
    return nullptr;
}

// Another box than `closing` still open.
bool AnotherBoxOpen(const QWidget* closing) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget != closing && qobject_cast<QDialog*>(widget) != nullptr && widget->isVisible()) return true;
    }
    return false;
}

bool IsInput(QEvent::Type type) {
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}

class TPageWatch final : public QObject {
public:
    void End() { ended_ = true; }

    // The tab hidden or shown again, told to Qt as the window system would tell a minimised
    // window and one restored.
    void SetHidden(bool hidden) {
        QWidget* main = MainWindow();
        QWindow* window = main != nullptr ? main->windowHandle() : nullptr;
        if (window == nullptr || hidden == hidden_) return;
        hidden_ = hidden;
        if (hidden) stateBeforeHidden_ = window->windowStates();
        QWindowSystemInterface::handleWindowStateChanged<QWindowSystemInterface::SynchronousDelivery>(
            window, hidden ? Qt::WindowMinimized : stateBeforeHidden_);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (ended_) return event->type() == QEvent::Timer || IsInput(event->type());
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget == nullptr) return false;
        if (event->type() == QEvent::WindowTitleChange && widget == MainWindow()) {
            val::global("document").set("title", widget->windowTitle().toStdString());
        }
        // Qt's web platform activates a box only at its first showing, and no window once it
        // has gone, and keys reach no window that is not active.
        if (qobject_cast<QDialog*>(widget) != nullptr) {
            if (event->type() == QEvent::Show) {
                ShowBoxOverGame(true);
                ActivateLater(widget);
            }
            if (event->type() == QEvent::Hide) {
                ShowBoxOverGame(AnotherBoxOpen(widget));
                ActivateLater(MainWindow());
            }
        }
        // A click beside an open box activates the window under it, which the box keeps from
        // every key; a desktop leaves the keyboard with the box.
        if (event->type() == QEvent::WindowActivate && widget == MainWindow()) {
            ActivateLater(QApplication::activeModalWidget());
        }
        return false;
    }

private:
    static void ShowBoxOverGame(bool open) {
        if (QWidget* main = MainWindow()) SetBoxOverGame(*main, open);
    }

    void ActivateLater(QWidget* window) {
        if (window == nullptr) return;
        QMetaObject::invokeMethod(window, [window] { window->activateWindow(); }, Qt::QueuedConnection);
    }

    bool ended_ = false;
    bool hidden_ = false;
    Qt::WindowStates stateBeforeHidden_;
};

TPageWatch* pageWatch = nullptr;

EM_BOOL VisibilityChanged(int /*eventType*/, const EmscriptenVisibilityChangeEvent* event,
                          void* /*userData*/) {
    if (pageWatch != nullptr) pageWatch->SetHidden(event->hidden != 0);
    return EM_FALSE;
}

}  // namespace

void FitToPage(QApplication& application) {
    QIcon icon(QStringLiteral(":/icon/circle-shooter-16.png"));
    icon.addFile(QStringLiteral(":/icon/circle-shooter-32.png"));
    application.setWindowIcon(icon);
    pageWatch = new TPageWatch;
    pageWatch->setParent(&application);
    application.installEventFilter(pageWatch);
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, VisibilityChanged);
}

void ShowEndOnPage(int status) {
    if (pageWatch != nullptr) pageWatch->End();
    val detail = val::object();
    detail.set("status", status);
    detail.set("text", PageText(GameOverSource));
    detail.set("button", PageText(NewGameSource));
    val options = val::object();
    options.set("detail", detail);
    val::global("window").call<void>(
        "dispatchEvent", val::global("CustomEvent").new_(val("circle-shooter-ended"), options));
}
