// Pixels of 32-bit images (0xFFRRGGBB) read back as the game's 0x00BBGGRR colours, written
// apart from the platform's own conversion so that the tests check it.
#pragma once

#include <cstdint>

#include "platform/vocabulary.h"

inline TColor FromPixel(std::uint32_t pixel) {
    return (pixel >> 16 & 0xFFu) | (pixel & 0xFF00u) | (pixel & 0xFFu) << 16;
}
