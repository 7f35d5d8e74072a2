// Where the scene draws what, shared by the drawing of a frame and the finding of its changes.
#pragma once

#include <array>
#include <charconv>
#include <cstdint>
#include <string_view>

#include "game/game.h"
#include "platform/canvas.h"
#include "platform/vocabulary.h"

inline constexpr std::int32_t BulletSize = 5;  // a bullet is a dot with its point at the top-left

inline constexpr std::string_view PauseText = "[paused]";
inline constexpr std::int32_t PauseTextX = 230;
inline constexpr std::int32_t PauseTextY = 180;
inline constexpr std::int32_t KillCountX = 540;
inline constexpr std::int32_t KillCountY = 0;

// The reload bar's black frame, and how wide its black progress fill is now.
inline constexpr TRect ReloadBarFrame{50, 180, 550, 240};
inline std::int32_t ReloadProgress() { return RoundToInt(reloadTimer * 480.0 / ReloadTime); }
inline constexpr std::int32_t ReloadProgressLeft = 60;

// The yellow, black-framed box of round i, counted from 0.
inline constexpr TRect AmmunitionBox(std::int32_t i) { return {5 + 20 * i, 5, 20 + 20 * i, 40}; }

inline void SetSmallFont(TCanvas& canvas) {
    canvas.Font.Name = "MS Sans Serif";
    canvas.Font.Size = 8;
}

inline void SetLargeFont(TCanvas& canvas) {
    canvas.Font.Name = "Comic Sans MS";
    canvas.Font.Size = 24;
}

inline void SetKillCountFont(TCanvas& canvas) {
    SetLargeFont(canvas);
    canvas.Font.Color = clMaroon;
}

// Back to the small black font every frame starts with.
inline void SetFrameFont(TCanvas& canvas) {
    SetSmallFont(canvas);
    canvas.Font.Color = clBlack;
}

// The kill count in decimal digits, held in `digits`, without a string on the heap.
inline std::string_view KillCountText(std::array<char, 12>& digits) {
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), kills).ptr;
    return {digits.data(), static_cast<std::size_t>(end - digits.data())};
}
