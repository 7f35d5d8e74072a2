// The game's 0x00BBGGRR colours as Qt colours and as pixels of a 32-bit image.
#pragma once

#include <QColor>
#include <cstdint>

#include "platform/vocabulary.h"

QColor ToQColor(TColor color);
// A pixel of QImage::Format_RGB32 (0xFFRRGGBB).
std::uint32_t ToPixel(TColor color);
