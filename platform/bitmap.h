// An off-screen picture with its canvas, sized in field pixels and stored at a device pixel ratio.
#pragma once

#include <QImage>
#include <cstdint>

#include "platform/canvas.h"

class TBitmap;

// Who lends a bitmap pixels to draw into: told when the bitmap no longer draws into them.
class TPixelLender {
public:
    virtual void PixelsReturned(TBitmap& bitmap) = 0;

protected:
    ~TPixelLender() = default;
};

class TBitmap {
public:
    TBitmap();
    ~TBitmap();
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    // Both keep the canvas's settings; the pixels start white again.
    void SetSize(std::int32_t width, std::int32_t height);
    // How many device pixels stand for one field pixel on each axis: 2 on a screen of double
    // density, where the picture is then drawn at the screen's full resolution.
    void SetPixelRatio(double ratio);

    double PixelRatio() const { return pixelRatio_; }
    TCanvas& Canvas() { return canvas_; }
    // The pixels as drawn so far, at the device resolution; the next drawing changes them, so
    // take copy() to keep a picture.
    const QImage& Image() const;

    // For the window system, which shows pictures from memory of its own: the bitmap draws
    // from now on into `pixels` (its size, format and density, alive until it is returned),
    // so that showing the next picture needs no copy. `pixels` hold the bitmap's picture
    // except in the parts `stale`, and the picture stays what it is: those parts are carried
    // over into `pixels` before any drawing but one that covers it all.
    void DrawInto(QImage& pixels, TPixelLender& lender, const TDamage& stale);
    // Back to its own memory, with the picture, keeping nothing on the lent pixels; the lender
    // is told.
    void ReturnPixels();

private:
    void Allocate();

    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    double pixelRatio_ = 1.0;
    QImage image_;              // its own memory
    QImage* lent_ = nullptr;    // or the pixels it draws into instead
    TPixelLender* lender_ = nullptr;
    TCanvas canvas_;
};
