// Cost of one simulation tick: the worst cases, bound by the pools and reachable in play, and a
// typical one.
#include <benchmark/benchmark.h>

#include "busy_play.h"
#include "game/game.h"
#include "game/rules_host.h"
#include "scene.h"

namespace {

void Tick(benchmark::State& state, std::int32_t monsterTotal, std::int32_t bulletTotal) {
    TQuietWindow window;
    TSeededRandom random(1);
    const TRulesHostScope host({.services = &window, .random = &random});
    for (auto _ : state) {
        state.PauseTiming();
        SetUpHitFreeScene(monsterTotal, bulletTotal);
        state.ResumeTiming();
        SimulationTick();
    }
    if (window.reports != 0 || kills != 0) state.SkipWithError("the scene was not hit-free");
}

// Bound by the pools: every monster against every bullet there can be, which play never reaches.
void BM_WorstCaseTick(benchmark::State& state) { Tick(state, MaxMonsters, MaxBullets); }
// The worst play reaches: every monster against the most bullets the player can keep alive.
void BM_ReachableWorstTick(benchmark::State& state) { Tick(state, MaxMonsters, MostBulletsInPlay); }
void BM_TypicalTick(benchmark::State& state) { Tick(state, 40, 20); }

}  // namespace

BENCHMARK(BM_WorstCaseTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReachableWorstTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TypicalTick)->Unit(benchmark::kMicrosecond);
