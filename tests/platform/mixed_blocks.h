// How sharp a picture drawn at twice the field's resolution is.
#pragma once

#include <QImage>
#include <QRect>

// The two-by-two blocks of device pixels in `area` (device pixels, starting at even
// coordinates) that hold more than one colour: each block makes one field pixel, so a picture
// drawn at the field's resolution and merely made twice as large has none.
inline int MixedBlocks(const QImage& picture, const QRect& area) {
    int mixed = 0;
    for (int y = area.top(); y + 1 <= area.bottom(); y += 2) {
        for (int x = area.left(); x + 1 <= area.right(); x += 2) {
            const QRgb corner = picture.pixel(x, y);
            mixed += picture.pixel(x + 1, y) != corner || picture.pixel(x, y + 1) != corner ||
                     picture.pixel(x + 1, y + 1) != corner;
        }
    }
    return mixed;
}
