// The soak: hours of game time played by the scripted player, the invariants checked after each tick.
// Usage: soak [ticks], 24 hours of game time by default; prints its figures and exits non-zero
// unless the monster pool was filled at some point.
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "busy_play.h"
#include "game/game.h"
#include "game/rules_host.h"
#include "invariants.h"

namespace {

constexpr std::int64_t DayOfTicks = 24LL * 60 * 60 * 1000 / 20;  // 4,320,000 ticks of 20 ms

// Every other game is crowded: its wave bound is raised to the number of games ended so far, up
// to the pool size, so the waves grow to the pool limit over the run and then fill the pool again
// and again. The games between keep the game's own pace, last longer and pile up bullets.
void CrowdEveryOtherGame(int gamesEnded) {
    if (gamesEnded % 2 == 1) spawnLevel = std::max(spawnLevel, std::min(gamesEnded, MaxMonsters));
}

// A positive whole number of ticks, or 0 when the text is not one.
std::int64_t ParseTicks(std::string_view text) {
    std::int64_t ticks = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), ticks);
    return error == std::errc{} && end == text.end() && ticks > 0 ? ticks : 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::int64_t ticks = argc == 1 ? DayOfTicks : argc == 2 ? ParseTicks(argv[1]) : 0;
    if (ticks == 0) {
        std::fprintf(stderr, "usage: %s [ticks]\n", argv[0]);
        return 2;
    }

    TQuietWindow window;
    TSeededRandom random(20260101);
    const TRulesHostScope host({.services = &window, .random = &random});
    SetUpGame();

    const auto start = std::chrono::steady_clock::now();
    std::int32_t peakMonsters = 0, peakBullets = 0;
    for (std::int64_t tick = 0; tick < ticks; ++tick) {
        CrowdEveryOtherGame(window.reports);
        PlayCheckedStep(window, [tick] { PlayBusyTick(tick); });
        peakMonsters = std::max(peakMonsters, monsterCount);
        peakBullets = std::max(peakBullets, bulletCount);
    }
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;

    std::printf("ticks %lld (%.1f h of game time), games ended %d, peak monsters %d, "
                "peak bullets %d, wall time %.1f s\n",
                static_cast<long long>(ticks),
                static_cast<double>(ticks) * window.TickLength() / 3'600'000,
                window.reports, peakMonsters, peakBullets, wall.count());
    if (peakMonsters < MaxMonsters) {
        std::fprintf(stderr, "the monster pool never filled: peak %d of %d\n", peakMonsters,
                     MaxMonsters);
        return 1;
    }
    return 0;
}
