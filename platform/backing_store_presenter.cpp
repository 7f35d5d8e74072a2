// Pictures shown through Qt's backing store of the window, wherever nothing better is at hand.
#include "platform/backing_store_presenter.h"

#include <QBackingStore>
#include <QPainter>
#include <QWidget>
#include <QWindow>

#include "platform/bitmap.h"
#include "platform/damage.h"
#include "platform/backend.h"
#include "platform/pixel_copy.h"
#include "platform/pixel_tally.h"
#include "platform/vocabulary.h"

namespace {

// A pixel of Format_RGB32 is 0xFFRRGGBB, which these formats read as the same opaque colour.
bool TakesRgb32Pixels(QImage::Format format) {
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
           format == QImage::Format_ARGB32_Premultiplied;
}

}  // namespace

TBackingStorePresenter::TBackingStorePresenter(QWidget& window)
    : window_(window),
      size_(RoundToInt(window.width() * window.devicePixelRatioF()),
            RoundToInt(window.height() * window.devicePixelRatioF())),
      storeClearsPaintedRegion_(backend.storeClearsPaintedRegion()) {}

bool TBackingStorePresenter::Present(TBitmap& bitmap, QPoint offset, const TDamage& damage) {
    QBackingStore* store = window_.backingStore();
    if (store == nullptr) return false;
    if (clientRegion_.boundingRect() != window_.rect()) clientRegion_ = QRegion(window_.rect());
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
        if (pictureShown_ && !damage.Whole()) {
            for (const QRect& part : damage.Rects()) CopyPixels(bitmap.Image(), *target, offset, part);
        } else {
            CopyPixels(bitmap.Image(), *target, offset);
        }
    } else {
        // Another kind of surface, or another density: Qt converts while it copies.
        QPainter painter(device);
        painter.drawImage(QPointF(offset) / bitmap.PixelRatio(), bitmap.Image());
    }
    store->endPaint();
    store->flush(clientRegion_, window_.windowHandle());
    pixelTally.sent += TPixelTally::Pixels(QRect(QPoint(0, 0), size_));
    pictureShown_ = true;
    return true;
}
