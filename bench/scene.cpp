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

void SetUpWorstFrameScene() {
    SetUpHitFreeScene(MaxMonsters, MaxBullets);
    for (std::int32_t k = 1; k <= MaxMonsters; ++k) {
        monsters[k].radius = 30;
        monsters[k].dx = 30;
        monsters[k].dy = 35;  // the heading, 1.5 radii long
        monsters[k].x = 30.0 + (k % 20) * 28;
        monsters[k].y = 30.0 + (k / 20) * 22.0;
    }
    // Round the border: along the top and bottom edges, then the left and right ones.
    for (std::int32_t j = 1; j <= MaxBullets; ++j) {
        const std::int32_t along = j % 1000;
        Tbullet& b = bullets[j];
        switch (j % 4) {
        case 0: b.x = along * 0.6; b.y = -2.0; break;
        case 1: b.x = along * 0.6; b.y = FieldHeight - 3.0; break;
        case 2: b.x = -2.0; b.y = along * 0.4; break;
        default: b.x = FieldWidth - 3.0; b.y = along * 0.4; break;
        }
    }
    paused = true;
    reloading = true;
    reloadTimer = 700;
    kills = 1234;
}
