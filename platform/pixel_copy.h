// Copying the pixels of one 32-bit picture into another, clipped.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

// Copies `picture` into `target` with its top-left corner at `offset` (device pixels), row by
// row and clipped to the target; both hold 32-bit pixels at the same density.
void CopyPixels(const QImage& picture, QImage& target, QPoint offset);
// Only the part `part` of the picture (in its own device pixels), to where it lies at `offset`.
void CopyPixels(const QImage& picture, QImage& target, QPoint offset, const QRect& part);
