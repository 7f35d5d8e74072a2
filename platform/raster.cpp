// Whole-pixel filling of boxes, inscribed ellipses and lines straight into a 32-bit image.
#include "platform/raster.h"

#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdlib>

TRaster::TRaster(QImage& image)
    : pixels_(reinterpret_cast<std::uint32_t*>(image.bits())),
      stride_(static_cast<int>(image.bytesPerLine() / 4)),
      width_(image.width()),
      height_(image.height()) {}

void TRaster::FillSpan(int y, int x0, int x1, std::uint32_t pixel) {
    x0 = std::max(x0, 0);
    x1 = std::min(x1, width_);
    if (x0 >= x1) return;
    std::uint32_t* row = pixels_ + static_cast<std::ptrdiff_t>(y) * stride_;
    std::fill(row + x0, row + x1, pixel);
}

void TRaster::FillBox(int x0, int y0, int x1, int y1, std::uint32_t pixel) {
    const int top = std::max(y0, 0);
    const int bottom = std::min(y1, height_);
    for (int y = top; y < bottom; ++y) FillSpan(y, x0, x1, pixel);
}

void TRaster::FillEllipse(int x0, int y0, int x1, int y1, std::uint32_t pixel) {
    if (x1 <= x0 || y1 <= y0) return;
    const double centreX = (x0 + x1) / 2.0;
    const double centreY = (y0 + y1) / 2.0;
    const double semiAxisX = (x1 - x0) / 2.0;
    const double semiAxisY = (y1 - y0) / 2.0;
    // A centre that lies on the ellipse itself counts as inside.
    constexpr double onTheEdge = 1e-9;
    const int top = std::max(y0, 0);
    const int bottom = std::min(y1, height_);
    for (int y = top; y < bottom; ++y) {
        const double v = (y + 0.5 - centreY) / semiAxisY;
        const double halfWidth = semiAxisX * std::sqrt(std::max(0.0, 1.0 - v * v));
        // The row is symmetric about the centre: its last pixel mirrors its first.
        const int first = static_cast<int>(std::ceil(centreX - halfWidth - 0.5 - onTheEdge));
        const int last = x0 + x1 - 1 - first;
        FillSpan(y, first, last + 1, pixel);
    }
}

void TRaster::StampLine(int x0, int y0, int x1, int y1, int thickness, std::uint32_t pixel) {
    const int dx = std::abs(x1 - x0);
    const int dy = std::abs(y1 - y0);
    const int stepX = x0 < x1 ? 1 : -1;
    const int stepY = y0 < y1 ? 1 : -1;
    // Each step moves one pixel along the longer axis. A stamp covers `thickness` pixels ahead,
    // so the last stamp is placed `thickness` steps before the end point.
    const int stamps = std::max(dx, dy) - thickness + 1;
    int error = dx - dy;
    int x = x0;
    int y = y0;
    for (int i = 0; i < stamps; ++i) {
        FillBox(x, y, x + thickness, y + thickness, pixel);
        const int twice = 2 * error;
        if (twice > -dy) {
            error -= dy;
            x += stepX;
        }
        if (twice < dx) {
            error += dx;
            y += stepY;
        }
    }
}
