// Pictures shown through Qt's backing store of the window, wherever nothing better is at hand.
#pragma once

#include <QRegion>

#include "platform/presenter.h"

// The picture goes straight into the memory that the window system presents, which is then
// flushed: Qt's repaint (update, paint event, QPainter) would add a copy and allocate at every
// frame. The store keeps the picture before, so only the damaged parts are copied; the flush
// names the whole client area, since a region made per frame would allocate.
class TBackingStorePresenter final : public TPresenter {
public:
    explicit TBackingStorePresenter(QWidget& window);

    QSize Size() const override { return size_; }
    bool Present(TBitmap& bitmap, QPoint offset, const TDamage& damage) override;
    // The store may have made new buffers: the next picture must fill them.
    bool Repaint(QWidget& /*window*/) override { return false; }

private:
    QWidget& window_;
    QSize size_;
    bool storeClearsPaintedRegion_;  // the backing store clears the region a paint begins with
    QRegion clientRegion_;        // the whole client area, made again only when its size changes
    bool pictureShown_ = false;   // the backing store holds a picture of ours
};
