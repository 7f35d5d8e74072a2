// An off-screen picture with its canvas, sized in field pixels and stored at a device pixel ratio.
#pragma once

#include <QImage>
#include <cstdint>

#include "platform/canvas.h"

class TBitmap {
public:
    TBitmap();
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    // Both keep the canvas's settings; the pixels start white again.
    void SetSize(std::int32_t width, std::int32_t height);
    // How many device pixels stand for one field pixel on each axis: 2 on a screen of double
    // density, where the picture is then drawn at the screen's full resolution.
    void SetPixelRatio(double ratio);

    double PixelRatio() const { return pixelRatio_; }
    // The size of the pixels in device pixels, without carrying anything over.
    QSize DeviceSize() const { return image_.size(); }
    TCanvas& Canvas() { return canvas_; }
    // The pixels as drawn so far, at the device resolution; the next drawing changes them, so
    // take copy() to keep a picture.
    const QImage& Image() const { return image_; }

private:
    void Allocate();

    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    double pixelRatio_ = 1.0;
    QImage image_;
    TCanvas canvas_;
};
