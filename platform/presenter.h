// The way finished pictures go from a bitmap onto the window on the screen.
#pragma once

#include <QPoint>
#include <QSize>

class QWidget;
class TBitmap;
class TDamage;

// Each display system has its own: X11 shows pictures from memory shared with the server,
// Wayland on a surface of the game's own from buffers shared with the compositor, and Qt's
// backing store serves wherever nothing better is at hand. The backend makes the one that
// serves the window (makePresenter in platform/backend.h) when the form first shows a picture,
// and again when the window's size in device pixels changes.
class TPresenter {
public:
    virtual ~TPresenter() = default;

    // The window's client area in device pixels, as it was when the presenter was made.
    virtual QSize Size() const = 0;
    // Shows the bitmap's picture with its top-left corner at `offset` device pixels. `damage`,
    // in the bitmap's device pixels, holds every part of the picture that differs from what the
    // window shows now: only those parts need to be sent. Whole() when the window may show
    // anything (the first picture, after an expose). False, and nothing shown, when it cannot
    // show the picture now (no buffer free); the form then presents again at the drawing
    // timer's next beat with that damage and any new one.
    virtual bool Present(TBitmap& bitmap, QPoint offset, const TDamage& damage) = 0;
    // Called from the window's paint event, when Qt repaints the client area by itself (the
    // window first shown, exposed, its buffers made anew): draws the picture last shown and
    // returns true. False when it cannot: the form then paints its background if no picture
    // was shown yet, and has the next picture sent whole at the drawing timer's next beat.
    virtual bool Repaint(QWidget& window) = 0;
};
