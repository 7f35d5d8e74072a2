// The parts of a picture that changed since the picture shown before it, in device pixels.
#pragma once

#include <QRect>
#include <array>
#include <cstddef>
#include <span>

// A short list of rectangles, held in place so that noting a change never allocates. A new
// rectangle is merged with a noted one where that spares more than it adds: each rectangle
// costs a pass of drawing and a request to the window system, worth about a strip of
// MergeSlack pixels. When more changes come than there is room for, the new one is merged
// with the noted rectangle it grows least.
class TDamage {
public:
    static constexpr std::size_t MaxRects = 64;
    static constexpr long long MergeSlack = 1024;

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
        // Merging may make the merged rectangle worth merging with another one.
        for (std::size_t k = 0; k < count_;) {
            if (WorthMerging(rects_[k], added)) {
                added |= rects_[k];
                rects_[k] = rects_[--count_];
                k = 0;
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
        const QRect merged = rects_[least] | added;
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
    // How many pixels the union of the two covers that neither does.
    static long long Growth(const QRect& a, const QRect& b) {
        return Area(a | b) - Area(a) - Area(b) + Area(a & b);
    }
    static bool WorthMerging(const QRect& a, const QRect& b) {
        return Area(a | b) <= Area(a) + Area(b) + MergeSlack;
    }

    std::array<QRect, MaxRects> rects_{};
    std::size_t count_ = 0;
    bool whole_ = false;
};
