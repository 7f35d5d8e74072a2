// An off-screen picture with its canvas, sized in field pixels and stored at a device pixel ratio.
#include "platform/bitmap.h"

#include <utility>

#include "platform/vocabulary.h"

// The bitmap draws either into its own image or into pixels lent by the window system, and the
// canvas follows each switch. Whatever changes size or density goes through Allocate, which first
// gives lent pixels back and then starts a white image.
TBitmap::TBitmap() { Allocate(); }

TBitmap::~TBitmap() { ReturnPixels(); }

const QImage& TBitmap::Image() const {
    canvas_.CarryOver();
    return lent_ != nullptr ? *lent_ : image_;
}

void TBitmap::DrawInto(QImage& pixels, TPixelLender& lender, const TDamage& stale) {
    if (lender_ != nullptr && lender_ != &lender) ReturnPixels();
    // Image() completes the present picture before the canvas moves on; that picture must stay
    // alive until the stale parts are carried over.
    canvas_.DrawOn(pixels, Image(), stale);
    lent_ = &pixels;
    lender_ = &lender;
}

void TBitmap::ReturnPixels() {
    if (lent_ == nullptr) return;
    TDamage whole;
    whole.SetWhole(image_.size());
    canvas_.DrawOn(image_, Image(), whole);
    // Copied at once, not at the next drawing: the lent pixels may be gone by then.
    canvas_.CarryOver();
    canvas_.ForgetOtherImages();
    lent_ = nullptr;
    // Both pointers are cleared before the lender hears of it, so a ReturnPixels called from there
    // returns at once.
    std::exchange(lender_, nullptr)->PixelsReturned(*this);
}

void TBitmap::SetSize(std::int32_t width, std::int32_t height) {
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    Allocate();
}

void TBitmap::SetPixelRatio(double ratio) {
    if (ratio == pixelRatio_) return;
    pixelRatio_ = ratio;
    Allocate();
}

void TBitmap::Allocate() {
    ReturnPixels();
    canvas_.Detach();
    image_ = QImage(RoundToInt(width_ * pixelRatio_), RoundToInt(height_ * pixelRatio_),
                    QImage::Format_RGB32);
    image_.setDevicePixelRatio(pixelRatio_);
    image_.fill(Qt::white);
    canvas_.Attach(image_, pixelRatio_);
}
