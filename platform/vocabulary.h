// The class library's plain vocabulary, free of Qt, which the rules speak too: colours, mouse
// buttons, virtual-key codes, rounding and rectangles.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

// Colours as 0x00BBGGRR values, red in the lowest byte, under their familiar names.
using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clOlive = 0x008080;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clWhite = 0xFFFFFF;
// The button face of the desktop, a form's usual background.
inline constexpr TColor clBtnFace = 0xF0F0F0;

enum class TMouseButton { mbLeft, mbRight, mbMiddle };

// The mouse's coordinates in field pixels lie within ±MaxMouseCoordinate, far beyond any screen:
// the window holds them there, and a recording with more is damaged.
inline constexpr std::int32_t MaxMouseCoordinate = 1'000'000;

// Virtual-key codes: a letter's is its capital's character code (A = 65), a digit's its
// character's (0 = 48); these are the other keys that are reported. F2 to F12 follow F1.
inline constexpr std::int32_t KeyPause = 19;
inline constexpr std::int32_t KeyEscape = 27;
inline constexpr std::int32_t KeySpace = 32;
inline constexpr std::int32_t KeyF1 = 112;

// Real to integer, as every rule and every drawing converts: nearest integer, halves to even.
inline std::int32_t RoundToInt(double value) {
    return static_cast<std::int32_t>(std::nearbyint(value));
}

// Left, top, right, bottom in pixels (the field's, or the device's where the drawing says so);
// the right and bottom edges are not included.
struct TRect {
    std::int32_t Left;
    std::int32_t Top;
    std::int32_t Right;
    std::int32_t Bottom;
    bool operator==(const TRect&) const = default;
};

// The smallest rectangle that holds both.
inline constexpr TRect Around(const TRect& a, const TRect& b) {
    return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
            std::max(a.Bottom, b.Bottom)};
}
