// A scripted player for long runs: walks, aims at a monster, fires and reloads through the controls.
#include "busy_play.h"

#include "game/controls.h"
#include "game/game.h"
#include "platform/vocabulary.h"

namespace {

constexpr std::int32_t WalkKeys[] = {KeyW, KeyD, KeyS, KeyA};
constexpr std::int64_t TicksPerLeg = 40;

void Walk(std::int64_t tick) {
    if (tick % TicksPerLeg != 0) return;
    const std::int64_t leg = tick / TicksPerLeg;
    KeyUp(WalkKeys[(leg + 3) % 4]);
    KeyDown(WalkKeys[leg % 4]);
}

void AimAndFire() {
    if (monsterCount > 0) {
        const Tmonster& target = monsters[1];
        MouseMove(RoundToInt(target.x), RoundToInt(target.y));
    }
    MouseDown(TMouseButton::mbLeft, player.mouseX, player.mouseY);
}

void Reload() {
    if (player.ammo == 0) KeyDown(KeySpace);  // held: the key repeats every tick
    if (player.ammo == MagazineSize && reloading) KeyUp(KeySpace);
}

}  // namespace

void GiveBusyInput(std::int64_t tick) {
    Walk(tick);
    AimAndFire();
    Reload();
}

void PlayBusyTick(std::int64_t tick) {
    GiveBusyInput(tick);
    SimulationTick();
}
