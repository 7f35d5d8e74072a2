// Drawing onto a bitmap with pen, brush and font settings that stay on the canvas between calls.
#include "platform/canvas.h"

#include <QImage>
#include <cmath>

#include "platform/color.h"
#include "platform/text_painter.h"

// Drawing calls turn field coordinates into device pixel edges and pass them to the raster, while
// text goes through a painter made on demand. After DrawOn the image may still lack parts of the
// picture, so drawing first settles that debt through CarryOver, unless a fill is about to cover
// everything. The bitmap must have attached an image before any shape is drawn.
TCanvas::TCanvas() = default;
TCanvas::~TCanvas() = default;

void TCanvas::Attach(QImage& image, double pixelRatio) {
    Detach();
    image_ = &image;
    pixelRatio_ = pixelRatio;
    raster_ = TRaster(image);
}

void TCanvas::Detach() {
    image_ = nullptr;
    clip_ = QRect();
    if (textPainter_) textPainter_->Forget();  // a painter must end before its image goes
    raster_ = TRaster();
}

// Rounds outward, so that partly covered pixels count. At density 1.5, field pixels 1 to 3 (right
// edge excluded) span 1.5 to 4.5 and give device pixels 1 to 4; the - 1 is there because QRect's
// corner points are inclusive.
QRect TCanvas::DevicePixels(const TRect& rect) const {
    const auto left = static_cast<int>(std::floor(rect.Left * pixelRatio_));
    const auto top = static_cast<int>(std::floor(rect.Top * pixelRatio_));
    const auto right = static_cast<int>(std::ceil(rect.Right * pixelRatio_));
    const auto bottom = static_cast<int>(std::ceil(rect.Bottom * pixelRatio_));
    return {QPoint(left, top), QPoint(right - 1, bottom - 1)};
}

void TCanvas::ClipTo(const QRect& devicePixels) {
    clip_ = devicePixels;
    // The raster's box excludes its right and bottom edges, while QRect::right() names the last
    // pixel inside; hence left plus width.
    raster_.ClipTo({devicePixels.left(), devicePixels.top(), devicePixels.left() + devicePixels.width(),
                    devicePixels.top() + devicePixels.height()});
}

void TCanvas::Unclip() {
    clip_ = QRect();
    raster_.Unclip();
}

void TCanvas::FillField(std::int32_t left, std::int32_t top, std::int32_t right,
                        std::int32_t bottom, TColor color) {
    raster_.FillBox({Device(left), Device(top), Device(right), Device(bottom)}, ToPixel(color));
}

void TCanvas::FillRect(const TRect& rect) {
    FillField(rect.Left, rect.Top, rect.Right, rect.Bottom, Brush.Color);
}

// The outline is what remains of the pen-coloured box after the inside is filled over it. Each
// edge is rounded by itself, so at density 1.5 a box from 0 to 10 gets an outline 2 device pixels
// wide on the left (0 to 2) and 1 on the right (14 to 15).
void TCanvas::Rectangle(std::int32_t left, std::int32_t top, std::int32_t right,
                        std::int32_t bottom) {
    if (right <= left || bottom <= top) return;
    FillField(left, top, right, bottom, Pen.Color);
    FillField(left + 1, top + 1, right - 1, bottom - 1, Brush.Color);
}

void TCanvas::Ellipse(std::int32_t left, std::int32_t top, std::int32_t right,
                      std::int32_t bottom) {
    if (right <= left || bottom <= top) return;
    raster_.FillOutlinedEllipse({Device(left), Device(top), Device(right), Device(bottom)},
                                {Device(left + 1), Device(top + 1), Device(right - 1), Device(bottom - 1)},
                                ToPixel(Pen.Color), ToPixel(Brush.Color));
}

void TCanvas::MoveTo(std::int32_t x, std::int32_t y) {
    penX_ = x;
    penY_ = y;
}

void TCanvas::LineTo(std::int32_t x, std::int32_t y) {
    // One field pixel wide: a stamp as large as a field pixel is on the device.
    raster_.StampLine(Device(penX_), Device(penY_), Device(x), Device(y), Device(1),
                      ToPixel(Pen.Color));
    MoveTo(x, y);
}

TTextPainter& TCanvas::Texts() {
    if (!textPainter_) textPainter_ = std::make_unique<TTextPainter>();
    return *textPainter_;
}

void TCanvas::TextOut(std::int32_t x, std::int32_t y, std::string_view text) {
    if (image_ == nullptr || image_->isNull()) return;
    // Qt's painter would allocate for a clip of its own: a clipped canvas draws a text whole or
    // not at all.
    if (!clip_.isNull() && !clip_.intersects(DevicePixels(TextBounds(x, y, text)))) return;
    TTextPainter& texts = Texts();
    // The box comes before the glyphs, which blend with it; this fill also carries the old picture
    // over, so Draw needs no CarryOver of its own.
    FillField(x, y, x + texts.Width(text, Font), y + texts.Height(Font), Brush.Color);
    texts.Draw(*image_, text, Font, x, y);
}

TRect TCanvas::TextBounds(std::int32_t x, std::int32_t y, std::string_view text) {
    return Texts().Bounds(text, Font, x, y);
}

void TCanvas::PrepareText(std::string_view text) {
    if (image_ == nullptr) return;
    QImage scratch(Device(64), Device(64), image_->format());
    scratch.setDevicePixelRatio(pixelRatio_);
    // A text's layout is made again, which allocates, wherever it is drawn at another density
    // of dots per inch than the last time; an image takes the screen's at its making, and the
    // bitmap's may be older than the screen.
    scratch.setDotsPerMeterX(image_->dotsPerMeterX());
    scratch.setDotsPerMeterY(image_->dotsPerMeterY());
    Texts().Prepare(text, Font, scratch);
}
