// Copying the pixels of one 32-bit picture into another, clipped.
#include "platform/pixel_copy.h"

#include <algorithm>
#include <cstdint>

#include "platform/pixel_tally.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

#ifdef __SSE2__
// Rows at least this long go out with streaming stores, which write the target without first
// fetching its old contents into the cache: a copy of whole rows of the field takes a third to
// two fifths less time. Shorter rows, such as the changed parts of a frame of play, copy faster
// through the cache, up to twice as fast (frame_bench's BM_CopyIntoColdPicture).
constexpr int StreamedRowPixels = 512;
#endif

// The target is read next by the window system, not by us.
void CopyRow(const QRgb* from, QRgb* to, int pixels) {
    int k = 0;
#ifdef __SSE2__
    if (pixels >= StreamedRowPixels) {
        for (; (reinterpret_cast<std::uintptr_t>(to + k) & 15) != 0; ++k) to[k] = from[k];
        for (; k + 4 <= pixels; k += 4) {
            _mm_stream_si128(reinterpret_cast<__m128i*>(to + k),
                             _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + k)));
        }
    }
#endif
    std::copy(from + k, from + pixels, to + k);
}

}  // namespace

void CopyPixels(const QImage& picture, QImage& target, QPoint offset) {
    CopyPixels(picture, target, offset, picture.rect());
}

void CopyPixels(const QImage& picture, QImage& target, QPoint offset, const QRect& part) {
    const QRect from = part & picture.rect();
    const int left = std::max(offset.x() + from.left(), 0);
    const int right = std::min(offset.x() + from.left() + from.width(), target.width());
    const int top = std::max(offset.y() + from.top(), 0);
    const int bottom = std::min(offset.y() + from.top() + from.height(), target.height());
    if (top >= bottom || left >= right) return;
    pixelTally.copied += TPixelTally::Pixels(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)));
    // The target's rows taken once: each row asked for on its own would detach the image again.
    uchar* rows = target.bits();
    for (int row = top; row < bottom; ++row) {
        const auto* source = reinterpret_cast<const QRgb*>(picture.constScanLine(row - offset.y()));
        auto* to = reinterpret_cast<QRgb*>(rows + static_cast<qsizetype>(row) * target.bytesPerLine());
        CopyRow(source + (left - offset.x()), to + left, right - left);
    }
#ifdef __SSE2__
    _mm_sfence();  // every pixel is in memory before the window system is told to read them
#endif
}
