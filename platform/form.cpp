// A window with a fixed client area whose input arrives as events in the game's own terms.
#include "platform/form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>
#include <cmath>
#include <utility>

#include "platform/backing_store_presenter.h"
#include "platform/bitmap.h"
#include "platform/color.h"
#include "platform/desktop/fonts.h"
#include "platform/keys.h"
#include "platform/pixel_tally.h"
#include "platform/presenter.h"
#include "platform/qt_string.h"
#include "platform/backend.h"
#include "platform/vocabulary.h"

namespace {

bool ToMouseButton(Qt::MouseButton qtButton, TMouseButton& button) {
    switch (qtButton) {
    case Qt::LeftButton: button = TMouseButton::mbLeft; return true;
    case Qt::RightButton: button = TMouseButton::mbRight; return true;
    case Qt::MiddleButton: button = TMouseButton::mbMiddle; return true;
    default: return false;
    }
}

// The client pixel that holds the pointer; on a screen of double density the pointer can sit
// between two device pixels of one client pixel. It is held within the mouse's reach, which a
// recording can hold (a NaN goes to +MaxMouseCoordinate).
std::int32_t ClientPixel(double coordinate) {
    constexpr double Reach = MaxMouseCoordinate;
    return static_cast<std::int32_t>(std::fmax(std::fmin(std::floor(coordinate), Reach), -Reach));
}

}  // namespace

bool TWindowCanvas::Draw(std::int32_t x, std::int32_t y, TBitmap& bitmap, const TDamage& damage) {
    return form_.ShowPicture(x, y, bitmap, damage);
}

TForm::TForm()
    : color_(ToQColor(clBtnFace)),
      exposedWhileMapped_(backend.exposedWhileMapped()) {
    // Movement without a pressed button reaches a widget only with tracking on.
    setMouseTracking(true);
    // The picture covers the whole client area, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

TForm::~TForm() = default;

void TForm::DoCreate() {
    if (OnCreate) OnCreate();
}

void TForm::SetCaption(std::string_view caption) {
    setWindowTitle(ToQString(caption));
}

void TForm::SetClientWidth(std::int32_t width) { ApplyFrame(width, height()); }
void TForm::SetClientHeight(std::int32_t height) { ApplyFrame(width(), height); }

void TForm::SetPosition(std::int32_t left, std::int32_t top) { move(left, top); }

void TForm::SetBorderStyle(TFormBorderStyle style) {
    borderStyle_ = style;
    ApplyFrame(width(), height());
}

void TForm::SetBorderIcons(TBorderIcons icons) {
    borderIcons_ = icons;
    ApplyFrame(width(), height());
}

// Window flags are set before the window is first shown; Qt hides a visible window whose flags
// change. The client area's size is Qt's own, which this sets.
void TForm::ApplyFrame(std::int32_t clientWidth, std::int32_t clientHeight) {
    const bool fixed = borderStyle_ == TFormBorderStyle::bsSingle;
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (borderIcons_.biSystemMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (borderIcons_.biMinimize) flags |= Qt::WindowMinimizeButtonHint;
    if (borderIcons_.biMaximize && !fixed) flags |= Qt::WindowMaximizeButtonHint;
    if (flags != windowFlags()) setWindowFlags(flags);
    if (fixed) {
        setFixedSize(clientWidth, clientHeight);
    } else {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        resize(clientWidth, clientHeight);
    }
}

void TForm::SetColor(TColor color) {
    color_ = ToQColor(color);
    update();
}

void TForm::SetFont(std::string_view name, std::int32_t points) {
    setFont(LookAlikeFont(name, points));
}

bool TForm::event(QEvent* event) {
    if (event->type() == QEvent::WindowDeactivate) {
        heldKeys_ = {};  // their releases go to the window that takes over
        // Qt names the window that takes over before it tells this one; none means another
        // program has the keyboard now.
        if (QApplication::activeWindow() != nullptr) {
            if (OnDeactivate) OnDeactivate();
        } else if (OnKeyboardLost) {
            OnKeyboardLost();
        }
    }
    return QWidget::event(event);
}

THeldKeys TForm::HandOverKeyboard() {
    if (OnKeyboardLost) OnKeyboardLost();
    return std::exchange(heldKeys_, {});
}

void TForm::keyPressEvent(QKeyEvent* event) {
    heldKeys_.Note(*event);
    const std::int32_t key = backend.keyCode(*event);
    if (key != 0 && OnKeyDown) OnKeyDown(key);
}

void TForm::keyReleaseEvent(QKeyEvent* event) {
    heldKeys_.Note(*event);
    // X11 sends a held key as pairs of release and press, both marked as repeats: the key is
    // still down, so only the press counts.
    if (event->isAutoRepeat()) return;
    const std::int32_t key = backend.keyCode(*event);
    if (key != 0 && OnKeyUp) OnKeyUp(key);
}

void TForm::mousePressEvent(QMouseEvent* event) {
    TMouseButton button;
    if (!ToMouseButton(event->button(), button) || !OnMouseDown) return;
    OnMouseDown(button, ClientPixel(event->position().x()), ClientPixel(event->position().y()));
}

void TForm::mouseMoveEvent(QMouseEvent* event) {
    if (OnMouseMove) OnMouseMove(ClientPixel(event->position().x()), ClientPixel(event->position().y()));
}

void TForm::hideEvent(QHideEvent* /*event*/) {
    if (OnHide) OnHide();
}

// On Wayland the compositor never says that a window is minimised, and Qt takes back at once a
// minimised state that its own title bar asked for, so the widget is never hidden; the native
// window still reports the request when it is made. On X11 a window that another client unmaps
// (where no window manager maps it again) is not hidden either: only its native window learns
// that it is no longer exposed.
void TForm::showEvent(QShowEvent* /*event*/) {
    QWindow* window = windowHandle();
    if (window == nullptr || window == nativeWatched_) return;
    nativeWatched_ = window;
    QObject::connect(window, &QWindow::windowStateChanged, this, [this](Qt::WindowState state) {
        if (state == Qt::WindowMinimized && OnHide) OnHide();
    });
    window->installEventFilter(this);
}

// Exposed again, the window may have lost what it showed; Qt then shows its backing store,
// which on X11 holds no picture of ours unless the paint event draws one, so it is asked for.
// An X11 window that stops being exposed while the form is still shown was unmapped from
// outside: by a window manager that minimises it, or by any other client. It is off the screen
// as much as a hidden one is. Elsewhere a window can stop being exposed while still on the
// screen (Wayland does when the compositor is slow to ask for the next frame), so only X11
// counts it.
bool TForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Expose && watched == nativeWatched_) {
        if (nativeWatched_->isExposed()) {
            PictureLost();
            update();
        } else if (exposedWhileMapped_ && isVisible() && OnHide) {
            OnHide();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TForm::paintEvent(QPaintEvent* /*event*/) {
    // Qt asks for the client area again: when the window first appears, and whenever it repaints
    // by itself. The presenter draws the last picture again; where it cannot, the next frame
    // sends the whole picture.
    if (presenter_ && presenter_->Repaint(*this)) return;
    if (!pictureShown_) {
        QPainter painter(this);
        painter.fillRect(rect(), color_);
    }
    PictureLost();
}

// On Wayland the window closes only once Qt has no frame callback of it pending
// (hideAfterFrame in platform/backend.h): the close asked for waits for it.
void TForm::closeEvent(QCloseEvent* event) {
    const auto closeNow = [this] {
        closeAfterFrame_ = true;
        close();
    };
    if (!closeAfterFrame_ && backend.hideAfterFrame(*this, closeNow)) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void TForm::PictureLost() {
    owed_.SetWhole(DeviceSize());
    if (OnExpose) OnExpose();
}

QSize TForm::DeviceSize() const {
    return {RoundToInt(width() * PixelRatio()), RoundToInt(height() * PixelRatio())};
}

TPresenter& TForm::Presenter() {
    if (!presenter_ || presenter_->Size() != DeviceSize()) {
        // The new one is made while the one before still stands.
        presenter_ = backend.makePresenter(*this, DeviceSize(), PixelRatio());
        owed_.SetWhole(DeviceSize());
    }
    return *presenter_;
}

// A finished picture goes to the screen at once, with at most one copy of its changed parts, so
// no half-drawn frame can appear; on X11 nothing on the way allocates. A window that is not on
// the screen takes nothing: it is sent whole when the window is exposed again.
bool TForm::ShowPicture(std::int32_t x, std::int32_t y, TBitmap& bitmap, const TDamage& damage) {
    for (const QRect& rect : damage.Rects()) pixelTally.changed += TPixelTally::Pixels(rect);
    owed_.Add(damage);
    if (!isVisible() || !windowHandle()->isExposed()) return true;
    const double ratio = bitmap.PixelRatio();
    const QPoint offset(RoundToInt(x * ratio), RoundToInt(y * ratio));
    if (ratio != PixelRatio()) {
        if (!storePresenter_) storePresenter_ = std::make_unique<TBackingStorePresenter>(*this);
        // The store's picture covers the presenter's: the presenter's next one goes out whole.
        owed_.SetWhole(DeviceSize());
        const bool shown = storePresenter_->Present(bitmap, offset, owed_);
        pictureShown_ = pictureShown_ || shown;
        return shown;
    }
    TPresenter& presenter = Presenter();
    if (owed_.Empty()) return true;
    if (!presenter.Present(bitmap, offset, owed_)) return false;
    owed_.Clear();
    pictureShown_ = true;
    return true;
}
