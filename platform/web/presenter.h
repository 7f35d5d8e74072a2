// Pictures on a web page: the changed parts of each onto a canvas of the game's own over Qt's,
// which shows the game only while a box is open over it.
#pragma once

#include <QImage>
#include <memory>

#include "platform/presenter.h"

class QWidget;

// Qt 6.4's compositor on the web uploads the window's whole picture to WebGL and composes the
// whole screen at every frame. Here each picture's changed parts go onto the field's canvas of
// the page (`picture` in index.html) with putImageData, nothing else is drawn, and a still game
// sends nothing at all. Qt's canvas lies beneath it and is drawn again only for a box: while one
// is open, the field's canvas steps aside and each picture also goes through Qt's backing store,
// so that Qt's compositor shows the box over the game.
class TPagePresenter final : public TPresenter {
public:
    // `size` in device pixels; the field's canvas takes that resolution.
    TPagePresenter(QWidget& window, QSize size, double ratio);

    QSize Size() const override { return picture_.size(); }
    bool Present(TBitmap& bitmap, QPoint offset, const TDamage& damage) override;
    // Paints the picture the canvas holds, for Qt's backing store.
    bool Repaint(QWidget& window) override;

private:
    QWidget& window_;
    QImage picture_;  // the canvas's picture in its own byte order, red first
    bool pictureShown_ = false;
};

// The window's size in device pixels has changed, at the first picture or with the device pixel
// ratio: the presenter for that size.
std::unique_ptr<TPresenter> MakePagePresenter(QWidget& window, QSize size, double ratio);

// A box opened over the game's window `window`, or the last one closed: from then on Qt's canvas
// shows the game with the box over it, or the field's canvas shows the game again.
void SetBoxOverGame(QWidget& window, bool open);
