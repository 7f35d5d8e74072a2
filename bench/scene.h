// The scenes the benchmarks measure: given numbers of monsters and bullets, none of them hitting.
#pragma once

#include <cstdint>

// A new game with `monsterTotal` monsters in the upper left and `bulletTotal` resting bullets in
// the lower right, all inside the field: nothing hits and nothing catches, so a tick's hit test
// compares every monster with every bullet and a frame draws every shape whole.
void SetUpHitFreeScene(std::int32_t monsterTotal, std::int32_t bulletTotal);

// The most bullets play can keep alive: one round a tick, twelve to a magazine, 75 ticks of
// reloading between magazines (87 ticks a round trip), and a bullet lives 750 ticks, so at most
// nine magazines' worth, 108, are ever in the air at once.
inline constexpr std::int32_t MostBulletsInPlay = 108;

// The costliest picture there is: every monster at the largest radius, 30, so the circles cover
// the most pixels; every bullet astride an edge of the field, where each dot is clipped, which
// costs more than a dot inside; with the pause text, the reload bar, a full magazine and a count.
void SetUpWorstFrameScene();
