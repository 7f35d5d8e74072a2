// An off-screen picture with its canvas, sized in field pixels and stored at a device pixel ratio.
#include "platform/bitmap.h"

#include "platform/vocabulary.h"

// The bitmap draws either into its own image or into pixels lent by the window system, and the
// canvas follows each switch. Whatever changes size or density goes through Allocate, which first
// gives lent pixels back and then starts a white image.
TBitmap::TBitmap() { Allocate(); }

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
    canvas_.Detach();
    image_ = QImage(RoundToInt(width_ * pixelRatio_), RoundToInt(height_ * pixelRatio_),
                    QImage::Format_RGB32);
    image_.setDevicePixelRatio(pixelRatio_);
    image_.fill(Qt::white);
    canvas_.Attach(image_, pixelRatio_);
}
