// The soak: hours of game time played by the scripted player, the invariants checked after each tick.
// Usage: soak [ticks], 24 hours of game time by default; prints its figures and exits non-zero
// unless the monster pool was filled at some point.
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "allocation_count.h"
#include "busy_play.h"
#include "game/game.h"
#include "invariants.h"

namespace {

constexpr std::int64_t DayOfTicks = 24LL * 60 * 60 * 1000 / 20;  // 4,320,000 ticks of 20 ms

// Every other game is crowded: its waves may bring up to a full pool at once, so the spawn limit
// is reached again and again. The games between keep the level the game gives them, last longer
// and pile up bullets.
void CrowdEveryOtherGame(int gamesEnded) {
    if (gamesEnded % 2 == 1) spawnLevel = std::max(spawnLevel, MaxMonsters);
}

}  // namespace

int main(int argc, char** argv) {
    std::int64_t ticks = DayOfTicks;
    if (argc > 2 || (argc == 2 && (std::from_chars(argv[1], argv[1] + std::strlen(argv[1]), ticks).ec
                                       != std::errc{} || ticks <= 0))) {
        std::fprintf(stderr, "usage: %s [ticks]\n", argv[0]);
        return 2;
    }

    TQuietWindow window;
    TSeededRandom random(20260101);
    SetWindowServices(&window);
    SetRandomSource(&random);
    SetUpGame();

    const auto start = std::chrono::steady_clock::now();
    std::int32_t peakMonsters = 0, peakBullets = 0;
    for (std::int64_t tick = 0; tick < ticks; ++tick) {
        CrowdEveryOtherGame(window.reports);
        long allocations = 0;
        {
            const TAllocationCount count;
            PlayBusyTick(tick);
            allocations = count.Count();
        }
        CheckInvariants({.simulationTimerOn = window.timerOn, .allocations = allocations});
        peakMonsters = std::max(peakMonsters, monsterCount);
        peakBullets = std::max(peakBullets, bulletCount);
    }
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
    SetRandomSource(nullptr);
    SetWindowServices(nullptr);

    std::printf("ticks %lld (%.1f h of game time), games ended %d, peak monsters %d, "
                "peak bullets %d, wall time %.1f s\n",
                static_cast<long long>(ticks), static_cast<double>(ticks) * 20 / 3'600'000,
                window.reports, peakMonsters, peakBullets, wall.count());
    if (peakMonsters < MaxMonsters) {
        std::fprintf(stderr, "the monster pool never filled: peak %d of %d\n", peakMonsters,
                     MaxMonsters);
        return 1;
    }
    return 0;
}
