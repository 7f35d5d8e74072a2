// Cost of one simulation tick: the worst case (full pools, every pair tested) and a typical one.
#include <benchmark/benchmark.h>

#include "busy_play.h"
#include "game/game.h"

namespace {

// Monsters in the upper left, bullets in the lower right: nothing hits, nothing catches,
// so the hit test compares every monster with every bullet.
void SetUpScene(std::int32_t monsterTotal, std::int32_t bulletTotal) {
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

void Tick(benchmark::State& state, std::int32_t monsterTotal, std::int32_t bulletTotal) {
    TQuietWindow window;
    TSeededRandom random(1);
    SetWindowServices(&window);
    SetRandomSource(&random);
    for (auto _ : state) {
        state.PauseTiming();
        SetUpScene(monsterTotal, bulletTotal);
        state.ResumeTiming();
        SimulationTick();
    }
    if (window.reports != 0 || kills != 0) state.SkipWithError("the scene was not hit-free");
    SetRandomSource(nullptr);
    SetWindowServices(nullptr);
}

void BM_WorstCaseTick(benchmark::State& state) { Tick(state, MaxMonsters, MaxBullets); }
void BM_TypicalTick(benchmark::State& state) { Tick(state, 40, 20); }

}  // namespace

BENCHMARK(BM_WorstCaseTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TypicalTick)->Unit(benchmark::kMicrosecond);
