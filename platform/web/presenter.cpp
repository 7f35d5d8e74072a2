// Pictures on a web page: the changed parts of each onto a canvas of the game's own over Qt's,
// which shows the game only while a box is open over it.
#include "platform/web/presenter.h"

#include <QPainter>
#include <QWidget>
#include <array>
#include <emscripten/emscripten.h>
#include <emscripten/val.h>

#include "platform/bitmap.h"
#include "platform/damage.h"
#include "platform/pixel_tally.h"

namespace {

// The field's canvas is `picture` in the page: here sized in device pixels, which clears it.
EM_JS(void, SizeFieldCanvas, (int width, int height), {
  const canvas = document.getElementById('picture');
  canvas.width = width;
  canvas.height = height;
});

// The parts of the picture of `width` × `height` pixels at `pixels`, four bytes each, red first,
// that `rects` names (left, top, width and height of each, `count` of them), onto the canvas. Its
// context has no alpha channel: the game's pictures are opaque, and the browser then need not
// blend the canvas with what lies beneath.
EM_JS(void, PutOnFieldCanvas, (const void* pixels, int width, int height, const int* rects, int count), {
  const canvas = document.getElementById('picture');
  const context = canvas.getContext('2d', {alpha: false});
  const image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4), width, height);
  for (let k = 0; k < count; ++k) {
    const rect = (rects >> 2) + 4 * k;
    context.putImageData(image, 0, 0, HEAP32[rect], HEAP32[rect + 1], HEAP32[rect + 2], HEAP32[rect + 3]);
  }
});

EM_JS(void, ShowFieldCanvas, (bool shown), {
  document.getElementById('picture').style.visibility = shown ? 'visible' : 'hidden';
});

bool boxOverGame = false;

// The part `part` of `picture` (Format_RGB32, 0xFFRRGGBB) into `target` (Format_RGBA8888, whose
// bytes are red, green, blue and alpha), the picture's top-left corner at `offset` of the target.
// The alpha is set: whatever Qt leaves there, the picture is opaque, and a canvas without alpha
// would show a pixel of alpha 0 black.
void CopyRedFirst(const QImage& picture, QImage& target, QPoint offset, const QRect& part) {
    uchar* rows = target.bits();
    for (int row = part.top(); row <= part.bottom(); ++row) {
        const auto* from = reinterpret_cast<const quint32*>(picture.constScanLine(row - offset.y()));
        auto* to = reinterpret_cast<quint32*>(rows + static_cast<qsizetype>(row) * target.bytesPerLine());
        for (int x = part.left(); x <= part.right(); ++x) {
            const quint32 pixel = from[x - offset.x()];
            to[x] = 0xFF000000U | (pixel & 0xFF00U) | ((pixel >> 16) & 0xFFU) | ((pixel & 0xFFU) << 16);
        }
    }
}

}  // namespace

TPagePresenter::TPagePresenter(QWidget& window, QSize size, double ratio)
    : window_(window), picture_(size, QImage::Format_RGBA8888) {
    picture_.setDevicePixelRatio(ratio);
    SizeFieldCanvas(size.width(), size.height());
}

bool TPagePresenter::Present(TBitmap& bitmap, QPoint offset, const TDamage& damage) {
    TDamage changed = damage.Within(picture_.size(), offset);
    if (!pictureShown_) changed.SetWhole(picture_.size());
    const QRect covered = QRect(offset, bitmap.Image().size()) & picture_.rect();
    std::array<int, 4 * TDamage::MaxRects> rects{};
    int count = 0;
    for (const QRect& rect : changed.Rects()) {
        const QRect part = rect & covered;
        if (part.isEmpty()) continue;
        CopyRedFirst(bitmap.Image(), picture_, offset, part);
        pixelTally.copied += TPixelTally::Pixels(part);
        pixelTally.sent += TPixelTally::Pixels(part);
        rects[4 * count] = part.x();
        rects[4 * count + 1] = part.y();
        rects[4 * count + 2] = part.width();
        rects[4 * count + 3] = part.height();
        ++count;
    }
    PutOnFieldCanvas(picture_.constBits(), picture_.width(), picture_.height(), rects.data(), count);
    pictureShown_ = true;
    if (boxOverGame) window_.update();  // Qt's compositor shows the game beneath the box
    return true;
}

bool TPagePresenter::Repaint(QWidget& window) {
    if (!pictureShown_) return false;
    QPainter painter(&window);
    painter.drawImage(QPoint(0, 0), picture_);
    return true;
}

void SetBoxOverGame(QWidget& window, bool open) {
    if (open == boxOverGame) return;
    boxOverGame = open;
    // Qt's backing store has had no picture of the game since the last box: it takes the one
    // the canvas shows before Qt's compositor next draws the screen, with the box.
    if (open) window.repaint();
    ShowFieldCanvas(!open);
}

// The window's size in device pixels has changed: at the first picture, or with the device pixel
// ratio. Qt 6.4 looks at the ratio only when the browser's window is resized, which a change of
// the ratio alone does not do; its canvas would stay at the resolution before, and a box would
// then be drawn into a corner of it. So Qt takes the new one here, as at a resize.
std::unique_ptr<TPresenter> MakePagePresenter(QWidget& window, QSize size, double ratio) {
    emscripten::val::module_property("qtResizeAllScreens")(emscripten::val::null());
    return std::make_unique<TPagePresenter>(window, size, ratio);
}
