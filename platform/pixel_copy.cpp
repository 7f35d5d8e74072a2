// Copying the pixels of one 32-bit picture into another, clipped.
#include "platform/pixel_copy.h"

#include <algorithm>

void CopyPixels(const QImage& picture, QImage& target, QPoint offset) {
    const int left = std::max(offset.x(), 0);
    const int right = std::min(offset.x() + picture.width(), target.width());
    const int top = std::max(offset.y(), 0);
    const int bottom = std::min(offset.y() + picture.height(), target.height());
    for (int row = top; row < bottom && left < right; ++row) {
        const auto* from = reinterpret_cast<const QRgb*>(picture.constScanLine(row - offset.y()));
        auto* to = reinterpret_cast<QRgb*>(target.scanLine(row));
        std::copy(from + (left - offset.x()), from + (right - offset.x()), to + left);
    }
}
