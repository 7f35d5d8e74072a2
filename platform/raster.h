// Whole-pixel filling of boxes, inscribed ellipses and lines straight into a 32-bit image.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/vocabulary.h"

class QImage;

// Writes pixels of QImage::Format_RGB32 in device coordinates, clipped to the image or a box in it. Shapes are
// written pixel by pixel rather than through QPainter so that their edges are exact at any
// device pixel ratio, nothing is allocated and thousands of small circles stay cheap.
class TRaster {
public:
    TRaster() = default;
    explicit TRaster(QImage& image);
    // Pixels held elsewhere: rows of `width` pixels, `stride` pixels apart.
    TRaster(std::uint32_t* pixels, int stride, int width, int height);

    // Writes from now on only inside `box`, as far as it lies in the image; the whole image
    // when none is given.
    void ClipTo(const TRect& box);
    void Unclip() { clip_ = {0, 0, width_, height_}; }

    void FillBox(const TRect& box, std::uint32_t pixel);
    // Every pixel whose centre lies in the ellipse inscribed in the box.
    void FillEllipse(const TRect& box, std::uint32_t pixel);
    // The ellipse inscribed in `outer` in `outline`, then the one inscribed in `inner` over it in
    // `inside`: the same pixels as the two FillEllipse calls.
    void FillOutlinedEllipse(const TRect& outer, const TRect& inner, std::uint32_t outline,
                             std::uint32_t inside);
    // Square stamps of side `thickness` along the line from (x0, y0) toward (x1, y1); the stamps
    // stop short of the end point, so a line never covers it.
    void StampLine(int x0, int y0, int x1, int y1, int thickness, std::uint32_t pixel);

private:
    bool MeetsClip(const TRect& box) const;
    std::uint32_t* Row(int y) const { return pixels_ + static_cast<std::ptrdiff_t>(y) * stride_; }

    std::uint32_t* pixels_ = nullptr;
    int stride_ = 0;  // pixels per image row
    int width_ = 0;
    int height_ = 0;
    TRect clip_{0, 0, 0, 0};  // the pixels that may be written
};
