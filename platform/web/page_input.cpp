// The page's own controls as the keyboard and the mouse, handed to Qt as the browser's are.
#include "platform/web/page_input.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWindow>
#include <emscripten/bind.h>
#include <qpa/qwindowsysteminterface.h>
#include <string>
#include <string_view>

namespace {

// As Qt's web platform gives the browser's events: at once, so that a box opened by one waits
// inside the call.
using AtOnce = QWindowSystemInterface::SynchronousDelivery;

struct TPageKey {
    std::string_view code;  // the browser's name of the key
    Qt::Key key;
    const char* text;
};

// The keys the page's controls press: walking, reloading, the pause and the help.
constexpr TPageKey PageKeys[] = {
    {"KeyW", Qt::Key_W, "w"},      {"KeyA", Qt::Key_A, "a"}, {"KeyS", Qt::Key_S, "s"},
    {"KeyD", Qt::Key_D, "d"},      {"Space", Qt::Key_Space, " "},
    {"KeyP", Qt::Key_P, "p"},      {"F1", Qt::Key_F1, ""},
};

// The window the button went down in takes the moves and the release, as with the mouse.
QPointer<QWindow> pressedWindow;

// To whatever window has the keyboard, as the browser's keys go.
void PageKey(const std::string& code, bool pressed) {
    for (const TPageKey& pageKey : PageKeys) {
        if (pageKey.code != code) continue;
        QWindowSystemInterface::handleKeyEvent<AtOnce>(
            nullptr, pressed ? QEvent::KeyPress : QEvent::KeyRelease, pageKey.key, Qt::NoModifier,
            QString::fromLatin1(pageKey.text));
        return;
    }
}

// To the window under the point, the game's or an open box's, which Qt's modal rule may block as
// it blocks the mouse.
void PagePointer(const std::string& kind, double x, double y) {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QPointF global = QPointF(screen->geometry().topLeft()) + QPointF(x, y);
    QEvent::Type type = QEvent::MouseMove;
    if (kind == "press") {
        type = QEvent::MouseButtonPress;
        pressedWindow = QGuiApplication::topLevelAt(global.toPoint());
    } else if (kind == "release") {
        type = QEvent::MouseButtonRelease;
    }
    QWindow* window = pressedWindow != nullptr ? pressedWindow.data()
                                               : QGuiApplication::topLevelAt(global.toPoint());
    if (window == nullptr) return;
    const bool held = type == QEvent::MouseButtonPress ||
                      (type == QEvent::MouseMove && pressedWindow != nullptr);
    QWindowSystemInterface::handleMouseEvent<AtOnce>(
        window, window->mapFromGlobal(global), global, held ? Qt::LeftButton : Qt::NoButton,
        type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, type, Qt::NoModifier,
        Qt::MouseEventSynthesizedBySystem);
    if (type == QEvent::MouseButtonRelease) pressedWindow = nullptr;
}

}  // namespace

void OfferPageInput() {
    emscripten::function("pageKey", &PageKey);
    emscripten::function("pagePointer", &PagePointer);
}
