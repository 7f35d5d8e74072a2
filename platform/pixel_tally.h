// Counts of the pixels the frames have changed, filled, copied and sent, for the benchmarks and
// the tests.
#pragma once

#include <QRect>
#include <cstdint>

// Plain sums, added to by the one thread that draws: an addition for each call counted.
struct TPixelTally {
    std::uint64_t changed = 0;  // given to the window as differing from what it showed
    std::uint64_t drawn = 0;    // of the parts of the scene drawn anew
    std::uint64_t filled = 0;   // written by fills of boxes: the background, the boxes, lines' stamps
    std::uint64_t copied = 0;   // copied from one picture into another
    std::uint64_t sent = 0;     // named to the window system as changed

    static std::uint64_t Pixels(const QRect& rect) {
        return rect.isEmpty() ? 0 : static_cast<std::uint64_t>(rect.width()) * static_cast<std::uint64_t>(rect.height());
    }
};

inline TPixelTally pixelTally;
