// A window with a fixed client area whose input arrives as events in the game's own terms.
#pragma once

#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "platform/damage.h"
#include "platform/desktop/held_keys.h"
#include "platform/vocabulary.h"

class TBitmap;
class TForm;
class TPresenter;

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
    // Copies the bitmap onto the client area, its top-left corner at (x, y), and shows it at
    // once; the window keeps that picture until the next Draw. Only the parts `damage` (the
    // bitmap's device pixels) of the picture differ from the one drawn before: only they are
    // sent. A window that is not on the screen takes nothing. False when the window could not
    // take the picture now; the next Draw, even with no damage of its own, brings it then.
    bool Draw(std::int32_t x, std::int32_t y, TBitmap& bitmap, const TDamage& damage);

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
    // The client area must be shown again (first shown, uncovered, restored, its buffers made
    // anew): the next Draw sends the whole picture.
    std::function<void()> OnExpose;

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
    void closeEvent(QCloseEvent* event) override;

private:
    friend class TApplication;
    friend class TWindowCanvas;
    void DoCreate();
    void ApplyFrame(std::int32_t clientWidth, std::int32_t clientHeight);
    bool ShowPicture(std::int32_t x, std::int32_t y, TBitmap& bitmap, const TDamage& damage);
    // The display system's own way to the screen for the window's present size, or Qt's
    // backing store.
    TPresenter& Presenter();
    QSize DeviceSize() const;
    // What the window showed may be gone: the next picture goes out whole.
    void PictureLost();

    TFormBorderStyle borderStyle_ = TFormBorderStyle::bsSizeable;
    TBorderIcons borderIcons_;
    QColor color_;
    bool exposedWhileMapped_;  // on X11: the native window is exposed exactly while mapped
    THeldKeys heldKeys_;
    QPointer<QWindow> nativeWatched_;  // the native window whose minimising, unmapping and exposing we hear
    std::unique_ptr<TPresenter> presenter_;       // made at the first picture
    std::unique_ptr<TPresenter> storePresenter_;  // for a picture of another density than the screen's
    TDamage owed_;  // what the window does not show yet of the pictures drawn
    bool pictureShown_ = false;
    bool closeAfterFrame_ = false;  // the close asked for waited for Qt's frame callback
    TWindowCanvas canvas_{*this};
};
