// The parts of a picture that changed since the picture shown before it, in device pixels.
#pragma once

#include <QRect>
#include <algorithm>
#include <array>
#include <cstddef>
#include <span>

// A short list of rectangles, held in place so that noting a change never allocates. A new
// rectangle is merged with a noted one where the rectangle around both covers at most
// MergeSlack pixels more than the two: each rectangle costs a pass of drawing and a request to
// the window system, worth about that many pixels. When more changes come than there is room
// for, the new one is merged with the noted rectangle it grows least.
class TDamage {
public:
    static constexpr std::size_t MaxRects = 64;
    static constexpr long long MergeSlack = 4096;

    // Nothing has changed.
    void Clear() {
        count_ = 0;
        whole_ = false;
    }
    // The whole picture of `size` has changed.
    void SetWhole(QSize size) {
        rects_[0] = QRect(QPoint(0, 0), size);
        count_ = 1;
        whole_ = true;
    }
    void Add(const QRect& rect) {
        if (whole_ || rect.isEmpty()) return;
        QRect added = rect;
        for (std::size_t k = 0; k < count_;) {
            if (WorthMerging(rects_[k], added)) {
                added = Around(rects_[k], added);
                rects_[k] = rects_[--count_];
            } else {
                ++k;
            }
        }
        if (count_ < MaxRects) {
            rects_[count_++] = added;
            return;
        }
        std::size_t least = 0;
        for (std::size_t k = 1; k < count_; ++k) {
            if (Growth(rects_[k], added) < Growth(rects_[least], added)) least = k;
        }
        const QRect merged = Around(rects_[least], added);
        rects_[least] = rects_[--count_];
        Add(merged);
    }
    // Everything another damage holds.
    void Add(const TDamage& other) {
        if (other.whole_) {
            *this = other;
            return;
        }
        for (const QRect& rect : other.Rects()) Add(rect);
    }
    // The same changes moved by `offset` and cut to a picture of `size`; a whole change stays
    // whole.
    TDamage Within(QSize size, QPoint offset = QPoint()) const {
        TDamage within;
        if (whole_) {
            within.SetWhole(size);
            return within;
        }
        const QRect picture(QPoint(0, 0), size);
        for (const QRect& rect : Rects()) within.Add(rect.translated(offset) & picture);
        return within;
    }
    // Every noted rectangle that meets `area` grows to hold all of it: for a part of the
    // picture that must be drawn in one piece, such as a text whose glyphs blend with what
    // lies beneath them.
    void Widen(const QRect& area) {
        for (std::size_t k = 0; k < count_; ++k) {
            if (rects_[k].intersects(area)) rects_[k] |= area;
        }
    }

    bool Empty() const { return count_ == 0; }
    bool Whole() const { return whole_; }
    std::span<const QRect> Rects() const { return {rects_.data(), count_}; }

private:
    static long long Area(const QRect& rect) {
        return static_cast<long long>(rect.width()) * rect.height();
    }
    // The smallest rectangle that holds both; written out, since QRect's own is not inlined.
    static QRect Around(const QRect& a, const QRect& b) {
        return {QPoint(std::min(a.left(), b.left()), std::min(a.top(), b.top())),
                QPoint(std::max(a.right(), b.right()), std::max(a.bottom(), b.bottom()))};
    }
    // How many more pixels the rectangle around both covers than the two do.
    static long long Growth(const QRect& a, const QRect& b) {
        return Area(Around(a, b)) - Area(a) - Area(b);
    }
    static bool WorthMerging(const QRect& a, const QRect& b) { return Growth(a, b) <= MergeSlack; }

    std::array<QRect, MaxRects> rects_{};
    std::size_t count_ = 0;
    bool whole_ = false;
};
