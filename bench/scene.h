// The scenes the benchmarks measure: given numbers of monsters and bullets, none of them hitting.
#pragma once

#include <cstdint>

// A new game with `monsterTotal` monsters in the upper left and `bulletTotal` resting bullets in
// the lower right, all inside the field: nothing hits and nothing catches, so a tick's hit test
// compares every monster with every bullet and a frame draws every shape whole.
void SetUpHitFreeScene(std::int32_t monsterTotal, std::int32_t bulletTotal);
