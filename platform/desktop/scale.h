// Whether the ratio of device pixels to the window's pixels that Qt's scale settings and the
// display ask for is one the game can hold, asked before Qt makes a window of that size.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The ratios the game runs at: from a window of 300 × 200 device pixels to one of 2400 × 1600,
// which still fits a screen of 3840 × 2160 and takes some 160 MB. Dots per inch count 96 to
// the ratio 1.
inline constexpr double MinimumPixelRatio = 0.5;
inline constexpr double MaximumPixelRatio = 4;

// Why a setting of Qt's in the environment asks for a ratio outside that range, or for no
// number at all: QT_SCALE_FACTOR, each ratio of QT_SCREEN_SCALE_FACTORS ("2;1.5" by the
// screens' order, or "DP-1=2;HDMI-1=1" by their names) and QT_FONT_DPI (dots per inch, whole).
// Nothing when each is unset, empty or in range.
std::optional<std::string> ScaleSettingFault();

// Once Qt has started: why a screen's ratio, which those settings and the display's own dots
// per inch or scale make together, is outside that range. Nothing when every screen's is in it.
std::optional<std::string> ScreenScaleFault();
