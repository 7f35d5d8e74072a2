// The seed with which the end-to-end tests that wait for a catch fix the waves, and when it comes.
#pragma once

inline constexpr const char* QuickCatchSeed = "18350";
// The tick in which a monster catches a player standing at the start: 2.8 s into every game.
inline constexpr int QuickCatchTick = 140;
