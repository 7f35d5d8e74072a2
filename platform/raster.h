// Whole-pixel filling of boxes, inscribed ellipses and lines straight into a 32-bit image.
#pragma once

#include <cstdint>

class QImage;

// Writes pixels of QImage::Format_RGB32 in device coordinates, clipped to the image.
// A box is [x0, x1) × [y0, y1): its right and bottom edges are not part of it. Shapes are
// written pixel by pixel rather than through QPainter so that their edges are exact at any
// device pixel ratio, nothing is allocated and thousands of small circles stay cheap.
class TRaster {
public:
    TRaster() = default;
    explicit TRaster(QImage& image);

    void FillBox(int x0, int y0, int x1, int y1, std::uint32_t pixel);
    // Every pixel whose centre lies in the ellipse inscribed in the box.
    void FillEllipse(int x0, int y0, int x1, int y1, std::uint32_t pixel);
    // Square stamps of side `thickness` along the line from (x0, y0) toward (x1, y1); the stamps
    // stop short of the end point, so a line never covers it.
    void StampLine(int x0, int y0, int x1, int y1, int thickness, std::uint32_t pixel);

private:
    void FillSpan(int y, int x0, int x1, std::uint32_t pixel);

    std::uint32_t* pixels_ = nullptr;
    int stride_ = 0;  // pixels per image row
    int width_ = 0;
    int height_ = 0;
};
