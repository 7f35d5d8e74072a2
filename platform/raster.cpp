// Whole-pixel filling of boxes, inscribed ellipses and lines straight into a 32-bit image.
#include "platform/raster.h"

#include <QImage>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <span>

#include "platform/pixel_tally.h"

namespace {

// The first column that row j of the ellipse inscribed in a w × h box covers, counted from the
// box's left edge: the first whose pixel centre lies in the ellipse. The row's last column
// mirrors it, and row h - 1 - j is the same as row j. Past the middle for a row with no pixel.
int FirstColumn(int j, int w, int h) {
    const double semiAxisX = w / 2.0;
    const double semiAxisY = h / 2.0;
    const double v = (j + 0.5 - semiAxisY) / semiAxisY;
    const double halfWidth = semiAxisX * std::sqrt(std::max(0.0, 1.0 - v * v));
    // A centre that lies on the ellipse itself counts as inside.
    constexpr double onTheEdge = 1e-9;
    return static_cast<int>(std::ceil(semiAxisX - halfWidth - 0.5 - onTheEdge));
}

// The first columns of the upper rows of ellipses, by the size of their box. The same sizes
// come in every frame (every bullet has one size), so each is worked out once and kept for
// good; the store is fixed, so nothing is allocated, and once it is full a new size is worked
// out row by row.
class TEllipseShapes {
public:
    // FirstColumn of rows 0 to (h - 1) / 2; empty for a shape that is not kept.
    std::span<const int> Upper(int w, int h) {
        const auto rows = static_cast<std::size_t>((h + 1) / 2);
        TShape& shape = shapes_[(static_cast<std::size_t>(w) * 257 + static_cast<std::size_t>(h)) %
                                shapes_.size()];
        if (shape.w == w && shape.h == h) return {columns_.data() + shape.start, rows};
        if (shape.w != 0 || rows > columns_.size() - used_) return {};
        shape = {w, h, used_};
        for (std::size_t j = 0; j < rows; ++j) {
            columns_[used_ + j] = FirstColumn(static_cast<int>(j), w, h);
        }
        used_ += rows;
        return {columns_.data() + shape.start, rows};
    }

private:
    struct TShape {
        int w = 0;  // 0: no shape
        int h = 0;
        std::size_t start = 0;  // where its columns begin in columns_
    };
    std::array<TShape, 251> shapes_{};  // by size; the first shape of a slot keeps it
    std::array<int, 1 << 15> columns_{};
    std::size_t used_ = 0;
};

// The shapes are the same on every image, and all drawing happens on the one GUI thread.
TEllipseShapes shapes;

// The pixels [first, end) of one row.
struct TRun {
    int first;
    int end;
};

// The rows of the ellipse inscribed in a box.
class TEllipseRows {
public:
    explicit TEllipseRows(const TRect& box)
        : box_(box), w_(box.Right - box.Left), h_(box.Bottom - box.Top),
          kept_(Empty() ? std::span<const int>() : shapes.Upper(w_, h_)) {}

    bool Empty() const { return w_ <= 0 || h_ <= 0; }
    bool Has(int y) const { return !Empty() && y >= box_.Top && y < box_.Bottom; }
    // The pixels of row y whose centres lie in the ellipse; only for a row it has.
    TRun Run(int y) const {
        const int j = std::min(y - box_.Top, box_.Bottom - 1 - y);  // rows j from the top and bottom are alike
        const int inset = kept_.empty() ? FirstColumn(j, w_, h_) : kept_[static_cast<std::size_t>(j)];
        return {box_.Left + inset, box_.Right - inset};
    }

private:
    TRect box_;
    int w_;
    int h_;
    std::span<const int> kept_;
};

// Fills [x0, x1) of a row, as far as it lies in the columns [left, right) that may be written.
void FillRow(std::uint32_t* row, int left, int right, int x0, int x1, std::uint32_t pixel) {
    x0 = std::max(x0, left);
    x1 = std::min(x1, right);
    if (x0 >= x1) return;
    // A pixel of four equal bytes (white) goes through memset, which the C library runs on the
    // widest vector unit of the machine: most of a frame is white.
    const std::uint32_t byte = pixel & 0xFFu;
    if (pixel == byte * 0x01010101u) {
        std::memset(row + x0, static_cast<int>(byte), static_cast<std::size_t>(x1 - x0) * sizeof pixel);
    } else {
        std::fill(row + x0, row + x1, pixel);
    }
}

// A small outlined ellipse drawn once into a square of pixels, then written wherever it goes
// with two overlapping stores a row and without reading the image, which keeps thousands of
// bullet dots cheap.
struct TStamp {
    static constexpr int Size = 8;

    // What the stamp shows, with the boxes relative to the outer box's top-left.
    struct TKey {
        TRect outer;
        TRect inner;
        std::uint32_t outline;
        std::uint32_t inside;
        bool operator==(const TKey&) const = default;
    };

    static bool Fits(const TRect& outer) {
        return outer.Right - outer.Left <= Size && outer.Bottom - outer.Top <= Size;
    }

    // Draws what `shown` asks for, and finds where each row's pixels run.
    void Draw(const TKey& shown) {
        key = shown;
        std::array<std::array<std::uint32_t, Size>, Size> covered{};
        pixels = {};
        TRaster coverage(covered.front().data(), Size, Size, Size);
        coverage.FillEllipse(key.outer, 1);
        coverage.FillEllipse(key.inner, 1);
        TRaster picture(pixels.front().data(), Size, Size, Size);
        picture.FillEllipse(key.outer, key.outline);
        picture.FillEllipse(key.inner, key.inside);
        whole = true;
        for (std::size_t r = 0; r < Size; ++r) {
            const auto& row = covered[r];
            const auto first = std::find(row.begin(), row.end(), 1u);
            const auto end = std::find(first, row.end(), 0u);
            runs[r] = {static_cast<int>(first - row.begin()), static_cast<int>(end - row.begin())};
            whole = whole && std::find(end, row.end(), 1u) == row.end();
        }
    }

    // Row r of the stamp into the pixels from `row` on.
    void Write(int r, std::uint32_t* row) const {
        const TRun run = runs[static_cast<std::size_t>(r)];
        const std::uint32_t* from = pixels[static_cast<std::size_t>(r)].data();
        // Two stores of k pixels, one at each end of the run, cover any run of k to 2k pixels.
        const auto cover = [&](int k) {
            const auto bytes = static_cast<std::size_t>(k) * sizeof *row;
            std::memcpy(row + run.first, from + run.first, bytes);
            std::memcpy(row + run.end - k, from + run.end - k, bytes);
        };
        const int length = run.end - run.first;
        if (length >= 4) {
            cover(4);
        } else if (length >= 2) {
            cover(2);
        } else if (length == 1) {
            cover(1);
        }
    }

    TKey key{};
    std::array<std::array<std::uint32_t, Size>, Size> pixels{};
    std::array<TRun, Size> runs{};  // the pixels of row r are [first, end)
    bool whole = false;             // every row's pixels form one run, as a stamp must
};

// The last stamp drawn.
TStamp stamp;

}  // namespace

TRaster::TRaster(QImage& image)
    : TRaster(reinterpret_cast<std::uint32_t*>(image.bits()),
              static_cast<int>(image.bytesPerLine() / 4), image.width(), image.height()) {}

TRaster::TRaster(std::uint32_t* pixels, int stride, int width, int height)
    : pixels_(pixels), stride_(stride), width_(width), height_(height), clip_{0, 0, width, height} {}

void TRaster::ClipTo(const TRect& box) {
    clip_ = {std::max(box.Left, 0), std::max(box.Top, 0), std::min(box.Right, width_),
             std::min(box.Bottom, height_)};
}

bool TRaster::MeetsClip(const TRect& box) const {
    return box.Left < clip_.Right && box.Right > clip_.Left && box.Top < clip_.Bottom && box.Bottom > clip_.Top;
}

void TRaster::FillBox(const TRect& box, std::uint32_t pixel) {
    const int top = std::max(box.Top, clip_.Top);
    const int bottom = std::min(box.Bottom, clip_.Bottom);
    const int width = std::min(box.Right, clip_.Right) - std::max(box.Left, clip_.Left);
    if (top >= bottom || width <= 0) return;
    pixelTally.filled += static_cast<std::uint64_t>(bottom - top) * static_cast<std::uint64_t>(width);
    for (int y = top; y < bottom; ++y) FillRow(Row(y), clip_.Left, clip_.Right, box.Left, box.Right, pixel);
}

void TRaster::FillEllipse(const TRect& box, std::uint32_t pixel) {
    if (!MeetsClip(box)) return;
    const TEllipseRows rows(box);
    if (rows.Empty()) return;
    const int top = std::max(box.Top, clip_.Top);
    const int bottom = std::min(box.Bottom, clip_.Bottom);
    for (int y = top; y < bottom; ++y) {
        const TRun run = rows.Run(y);
        FillRow(Row(y), clip_.Left, clip_.Right, run.first, run.end, pixel);
    }
}

void TRaster::FillOutlinedEllipse(const TRect& outer, const TRect& inner, std::uint32_t outline,
                                  std::uint32_t inside) {
    const bool nested = inner.Left >= outer.Left && inner.Top >= outer.Top && inner.Right <= outer.Right &&
                        inner.Bottom <= outer.Bottom;
    if (!nested) {
        FillEllipse(outer, outline);
        FillEllipse(inner, inside);
        return;
    }
    if (!MeetsClip(outer)) return;
    const bool inClip = outer.Left >= clip_.Left && outer.Top >= clip_.Top && outer.Right <= clip_.Right &&
                        outer.Bottom <= clip_.Bottom;
    if (inClip && TStamp::Fits(outer)) {
        const TStamp::TKey key{
            .outer = {0, 0, outer.Right - outer.Left, outer.Bottom - outer.Top},
            .inner = {inner.Left - outer.Left, inner.Top - outer.Top, inner.Right - outer.Left,
                      inner.Bottom - outer.Top},
            .outline = outline,
            .inside = inside};
        if (!(stamp.key == key)) stamp.Draw(key);
        if (stamp.whole) {
            for (int y = outer.Top; y < outer.Bottom; ++y) stamp.Write(y - outer.Top, Row(y) + outer.Left);
            return;
        }
    }
    // Row by row, the outline only where the inside does not cover it: each pixel is written
    // once.
    const TEllipseRows outlineRows(outer);
    if (outlineRows.Empty()) return;
    const TEllipseRows insideRows(inner);
    const int top = std::max(outer.Top, clip_.Top);
    const int bottom = std::min(outer.Bottom, clip_.Bottom);
    for (int y = top; y < bottom; ++y) {
        const TRun around = outlineRows.Run(y);
        const TRun filled = insideRows.Has(y) ? insideRows.Run(y) : TRun{around.end, around.end};
        std::uint32_t* row = Row(y);
        FillRow(row, clip_.Left, clip_.Right, around.first, std::min(around.end, filled.first), outline);
        FillRow(row, clip_.Left, clip_.Right, filled.first, filled.end, inside);
        FillRow(row, clip_.Left, clip_.Right, std::max(around.first, filled.end), around.end, outline);
    }
}

void TRaster::StampLine(int x0, int y0, int x1, int y1, int thickness, std::uint32_t pixel) {
    if (!MeetsClip({std::min(x0, x1), std::min(y0, y1), std::max(x0, x1) + thickness,
                    std::max(y0, y1) + thickness})) {
        return;
    }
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
        FillBox({x, y, x + thickness, y + thickness}, pixel);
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
