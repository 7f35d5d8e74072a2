// A window with a fixed client area whose input arrives as events in the game's own terms.
#include "platform/form.h"

#include <QApplication>
#include <QBackingStore>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>
#include <cmath>
#include <utility>

#include "platform/bitmap.h"
#include "platform/color.h"
#include "platform/desktop/fonts.h"
#include "platform/keys.h"
#include "platform/pixel_copy.h"
#include "platform/vocabulary.h"
#ifdef CIRCLE_SHOOTER_X11
#include "platform/x11/presenter.h"
#endif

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
// between two device pixels of one client pixel.
std::int32_t ClientPixel(double coordinate) {
    return static_cast<std::int32_t>(std::floor(coordinate));
}

}  // namespace

void TWindowCanvas::Draw(std::int32_t x, std::int32_t y, TBitmap& bitmap) {
    form_.ShowPicture(x, y, bitmap);
}

TForm::TForm()
    : color_(ToQColor(clBtnFace)),
      storeClearsPaintedRegion_(QGuiApplication::platformName().startsWith(QLatin1String("wayland"))),
      exposedWhileMapped_(QGuiApplication::platformName() == QLatin1String("xcb")) {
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
    setWindowTitle(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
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
    const std::int32_t key = VirtualKeyCode(*event);
    if (key != 0 && OnKeyDown) OnKeyDown(key);
}

void TForm::keyReleaseEvent(QKeyEvent* event) {
    heldKeys_.Note(*event);
    // X11 sends a held key as pairs of release and press, both marked as repeats: the key is
    // still down, so only the press counts.
    if (event->isAutoRepeat()) return;
    const std::int32_t key = VirtualKeyCode(*event);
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
    if (exposedWhileMapped_) window->installEventFilter(this);
}

// An X11 window that stops being exposed while the form is still shown was unmapped from
// outside: by a window manager that minimises it, or by any other client. It is off the screen
// as much as a hidden one is. Elsewhere a window can stop being exposed while still on the
// screen (Wayland does when the compositor is slow to ask for the next frame), so only X11
// counts it.
bool TForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Expose && watched == nativeWatched_ && !nativeWatched_->isExposed() &&
        isVisible() && OnHide) {
        OnHide();
    }
    return QWidget::eventFilter(watched, event);
}

void TForm::paintEvent(QPaintEvent* /*event*/) {
    // Qt asks for the client area again: when the window first appears, and on X11 whenever it
    // repaints by itself, since the pictures go round its backing store there. Otherwise, once a
    // picture has been shown, the backing store still holds it, and painting nothing keeps it.
#ifdef CIRCLE_SHOOTER_X11
    if (x11_) {
        QPainter painter(this);
        painter.drawImage(QRectF(rect()), x11_->Shown());
        return;
    }
#endif
    if (!pictureShown_) {
        QPainter painter(this);
        painter.fillRect(rect(), color_);
    }
}

namespace {

// A pixel of Format_RGB32 is 0xFFRRGGBB, which these formats read as the same opaque colour.
bool TakesRgb32Pixels(QImage::Format format) {
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
           format == QImage::Format_ARGB32_Premultiplied;
}

}  // namespace

// A finished picture goes to the screen in one copy and at once, so no half-drawn frame can
// appear; on X11 nothing on the way allocates. A window that is not on the screen takes nothing.
void TForm::ShowPicture(std::int32_t x, std::int32_t y, TBitmap& bitmap) {
    if (!isVisible() || !windowHandle()->isExposed()) return;
    const double ratio = bitmap.PixelRatio();
    const QPoint offset(RoundToInt(x * ratio), RoundToInt(y * ratio));
#ifdef CIRCLE_SHOOTER_X11
    if (ratio == PixelRatio() && PresentOnX11(bitmap, offset)) return;
#endif
    PresentInBackingStore(bitmap, offset);
}

#ifdef CIRCLE_SHOOTER_X11

bool TForm::PresentOnX11(TBitmap& bitmap, QPoint offset) {
    const QSize size(RoundToInt(width() * PixelRatio()), RoundToInt(height() * PixelRatio()));
    if (!x11Tried_ || (x11_ && x11_->Size() != size)) {
        x11_ = TX11Presenter::ForWindow(*this, size, PixelRatio());
        x11Tried_ = true;
    }
    if (!x11_) return false;
    x11_->Present(bitmap, offset);
    return true;
}
#endif

// Straight into the memory that the window system presents, then presented: Qt's repaint
// (update, paint event, QPainter) would add a copy and allocate at every frame.
void TForm::PresentInBackingStore(const TBitmap& bitmap, QPoint offset) {
    QBackingStore* store = backingStore();
    if (store == nullptr) return;
    if (clientRegion_.boundingRect() != rect()) clientRegion_ = QRegion(rect());
    // Qt's Wayland backing store gives its buffers an alpha channel and first clears the region a
    // paint begins with to transparent: a full-frame fill that the picture's opaque pixels
    // overwrite at once. There the paint begins with no region; what a picture leaves uncovered
    // keeps the one before, which the store carries over into every buffer it paints in.
    // Elsewhere the region is needed: X11's store waits on it until the server has read it.
    store->beginPaint(storeClearsPaintedRegion_ ? QRegion() : clientRegion_);
    QPaintDevice* device = store->paintDevice();
    auto* target = device->devType() == QInternal::Image ? static_cast<QImage*>(device) : nullptr;
    if (target != nullptr && TakesRgb32Pixels(target->format()) &&
        target->devicePixelRatio() == bitmap.PixelRatio()) {
        CopyPixels(bitmap.Image(), *target, offset);
    } else {
        // Another kind of surface, or another density: Qt converts while it copies.
        QPainter painter(device);
        painter.drawImage(QPointF(offset) / bitmap.PixelRatio(), bitmap.Image());
    }
    store->endPaint();
    store->flush(clientRegion_, windowHandle());
    pictureShown_ = true;
}
