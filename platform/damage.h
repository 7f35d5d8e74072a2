// The parts of a picture that changed since the picture shown before it, in device pixels.
#pragma once

#include <QRect>
#include <array>
#include <cstddef>
#include <span>

// A short list of rectangles, held in place so that noting a change never allocates. When more
// changes come than it has room for, one rectangle around them all stands for them.
class TDamage {
public:
    static constexpr std::size_t MaxRects = 64;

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
        if (count_ == MaxRects) {
            QRect around = rect;
            for (const QRect& noted : Rects()) around |= noted;
            rects_[0] = around;
            count_ = 1;
            return;
        }
        rects_[count_++] = rect;
    }

    bool Empty() const { return count_ == 0; }
    bool Whole() const { return whole_; }
    std::span<const QRect> Rects() const { return {rects_.data(), count_}; }

private:
    std::array<QRect, MaxRects> rects_{};
    std::size_t count_ = 0;
    bool whole_ = false;
};
