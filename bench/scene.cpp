// The scenes the benchmarks measure: given numbers of monsters and bullets, none of them hitting.
#include "scene.h"

#include "game/game.h"

void SetUpHitFreeScene(std::int32_t monsterTotal, std::int32_t bulletTotal) {
    SetUpGame();
    for (std::int32_t k = 1; k <= monsterTotal; ++k) {
        monsters[k] = Tmonster{.dx = 3, .dy = 4, .radius = 6 + k % 25, .speed = 3.0 + k % 4,
                               .x = 20.0 + (k % 20) * 12, .y = 20.0 + (k / 20) * 8.0,
                               .color = clRed};
    }
    monsterCount = monsterTotal;
    for (std::int32_t j = 1; j <= bulletTotal; ++j) {
        bullets[j] = Tbullet{.age = 0, .x = 330.0 + (j % 100) * 2.5, .y = 320.0 + (j / 100) * 1.5,
                             .vx = 0, .vy = 0};
    }
    bulletCount = bulletTotal;
}
