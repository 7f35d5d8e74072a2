// A window with a fixed client area whose input arrives as events in the game's own terms.
#pragma once

#include <QPointer>
#include <QRegion>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "platform/desktop/held_keys.h"
#include "platform/vocabulary.h"

class TBitmap;
class TForm;
class TX11Presenter;

enum class TFormBorderStyle {
    bsSizeable,  // a new form's frame: the user can resize it
    bsSingle,    // a fixed size
};

struct TBorderIcons {
    bool biSystemMenu = true;  // the window menu and the close button
    bool biMinimize = true;
    bool biMaximize = true;
};

// The window's client area as a surface that finished pictures are copied onto.
class TWindowCanvas {
public:
    explicit TWindowCanvas(TForm& form) : form_(form) {}
    // Copies the bitmap onto the client area in one piece, its top-left corner at (x, y), and
    // shows it at once; the window keeps that picture until the next Draw. A window that is not
    // on the screen takes nothing. On X11 the bitmap may then be lent the memory the next
    // picture is shown from, so that it need not be copied (see TBitmap::DrawInto).
    void Draw(std::int32_t x, std::int32_t y, TBitmap& bitmap);

private:
    TForm& form_;
};

class TForm : public QWidget {
public:
    TForm();
    ~TForm() override;

    void SetCaption(std::string_view caption);
    std::int32_t ClientWidth() const { return width(); }
    std::int32_t ClientHeight() const { return height(); }
    void SetClientWidth(std::int32_t width);
    void SetClientHeight(std::int32_t height);
    // The top-left corner of the window on the screen.
    void SetPosition(std::int32_t left, std::int32_t top);
    void SetBorderStyle(TFormBorderStyle style);
    void SetBorderIcons(TBorderIcons icons);
    void SetColor(TColor color);
    void SetFont(std::string_view name, std::int32_t points);
    // Device pixels per client pixel on the screen the window is on.
    double PixelRatio() const { return devicePixelRatioF(); }
    TWindowCanvas& Canvas() { return canvas_; }
    // A box of this form opens and takes the keyboard: the keys held now count as let go here
    // (OnKeyboardLost is raised, whatever focus events follow), and are given back to be kept
    // from the box.
    THeldKeys HandOverKeyboard();

    // Raised once the form exists and the program-wide reference to it is set.
    std::function<void()> OnCreate;
    // Keys as virtual-key codes; a held key repeats OnKeyDown, and OnKeyUp comes once, when it
    // is let go. Keys without a code are not reported.
    std::function<void(std::int32_t key)> OnKeyDown;
    std::function<void(std::int32_t key)> OnKeyUp;
    // Client pixels, with or without a button held.
    std::function<void(TMouseButton button, std::int32_t x, std::int32_t y)> OnMouseDown;
    std::function<void(std::int32_t x, std::int32_t y)> OnMouseMove;
    // The window was hidden, minimised or closed, or taken off the screen from outside.
    std::function<void()> OnHide;
    // Another window of this program became the active one, such as a dialog it opened.
    std::function<void()> OnDeactivate;
    // The keyboard went to another program, or to a box of this form: the releases of keys held
    // now go there.
    std::function<void()> OnKeyboardLost;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    friend class TApplication;
    friend class TWindowCanvas;
    void DoCreate();
    void ApplyFrame(std::int32_t clientWidth, std::int32_t clientHeight);
    void ShowPicture(std::int32_t x, std::int32_t y, TBitmap& bitmap);
#ifdef CIRCLE_SHOOTER_X11
    bool PresentOnX11(TBitmap& bitmap, QPoint offset);
#endif
    void PresentInBackingStore(const TBitmap& bitmap, QPoint offset);

    TFormBorderStyle borderStyle_ = TFormBorderStyle::bsSizeable;
    TBorderIcons borderIcons_;
    QColor color_;
    bool storeClearsPaintedRegion_;  // the backing store clears the region a paint begins with
    bool exposedWhileMapped_;        // on X11: the native window is exposed exactly while mapped
    THeldKeys heldKeys_;
    QPointer<QWindow> nativeWatched_;  // the native window whose minimising or unmapping raises OnHide
    QRegion clientRegion_;        // the whole client area, made again only when its size changes
    bool pictureShown_ = false;   // the backing store holds a picture of ours
#ifdef CIRCLE_SHOOTER_X11
    std::unique_ptr<TX11Presenter> x11_;  // on X11, the way pictures go to the screen
    bool x11Tried_ = false;
#endif
    TWindowCanvas canvas_{*this};
};
