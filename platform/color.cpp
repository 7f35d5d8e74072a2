// The game's 0x00BBGGRR colours as Qt colours and as pixels of a 32-bit image.
#include "platform/color.h"

namespace {
int Red(TColor color) { return static_cast<int>(color & 0xFFu); }
int Green(TColor color) { return static_cast<int>((color >> 8) & 0xFFu); }
int Blue(TColor color) { return static_cast<int>((color >> 16) & 0xFFu); }
}  // namespace

QColor ToQColor(TColor color) { return QColor(Red(color), Green(color), Blue(color)); }

std::uint32_t ToPixel(TColor color) {
    return 0xFF000000u | (color & 0xFFu) << 16 | (color & 0xFF00u) | (color >> 16 & 0xFFu);
}
