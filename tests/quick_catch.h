// The seeds with which the end-to-end tests fix the waves, and when a catch comes with each.
#pragma once

// For the tests that wait for a catch.
inline constexpr const char* QuickCatchSeed = "18350";
// The tick in which a monster catches a player standing at the start: 2.8 s into every game.
inline constexpr int QuickCatchTick = 140;

// For the tests that play a few seconds and must see no catch meanwhile (the web suite's too).
inline constexpr const char* LateCatchSeed = "54865";
// The tick in which a monster catches a player standing at the start: 10.08 s into every game,
// which leaves the tests of play the time a loaded machine needs.
inline constexpr int LateCatchTick = 504;
