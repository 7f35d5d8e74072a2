// A scripted player for long runs: walks, aims at a monster, fires and reloads through the controls.
#include "busy_play.h"

#include "game/controls.h"
#include "game/game.h"
#include "game/input.h"
#include "platform/vocabulary.h"

namespace {

// The order makes the square: each key is at right angles to its neighbours, and Walk finds the
// key to release by stepping one entry back.
constexpr std::int32_t WalkKeys[] = {KeyW, KeyD, KeyS, KeyA};
constexpr std::int64_t TicksPerLeg = 40;

TBusyControls rulesControls;

// Acts only on the first tick of a leg. Tick 40 is leg 1: it releases entry 0 (W) and presses
// entry 1 (D). Tick 0 releases A, which was never pressed.
void Walk(std::int64_t tick, TBusyControls& controls) {
    if (tick % TicksPerLeg != 0) return;
    const std::int64_t leg = tick / TicksPerLeg;
    controls.KeyUp(WalkKeys[(leg + 3) % 4]);
    controls.KeyDown(WalkKeys[leg % 4]);
}

void AimAndFire(TBusyControls& controls) {
    if (monsterCount > 0) {
        const Tmonster& target = monsters[1];
        controls.MouseMove(RoundToInt(target.x), RoundToInt(target.y));
    }
    // Read after the move above, so the click lands on the new aim; with no monsters it repeats
    // the last position.
    controls.MouseDown(TMouseButton::mbLeft, player.mouseX, player.mouseY);
}

void Reload(TBusyControls& controls) {
    if (player.ammo == 0) controls.KeyDown(KeySpace);  // held: the key repeats every tick
    // Between empty and full neither line acts, so space stays held until the magazine is full.
    if (player.ammo == MagazineSize && reloading) controls.KeyUp(KeySpace);
}

}  // namespace

void TBusyControls::KeyDown(std::int32_t key) { ApplyInput({.kind = TInputKind::KeyDown, .key = key}); }
void TBusyControls::KeyUp(std::int32_t key) { ApplyInput({.kind = TInputKind::KeyUp, .key = key}); }
void TBusyControls::MouseDown(TMouseButton button, std::int32_t x, std::int32_t y) {
    ApplyInput({.kind = TInputKind::MouseDown, .button = button, .x = x, .y = y});
}
void TBusyControls::MouseMove(std::int32_t x, std::int32_t y) {
    ApplyInput({.kind = TInputKind::MouseMove, .x = x, .y = y});
}

void GiveBusyInput(std::int64_t tick) { GiveBusyInput(tick, rulesControls); }

void GiveBusyInput(std::int64_t tick, TBusyControls& controls) {
    Walk(tick, controls);
    AimAndFire(controls);
    Reload(controls);
}

void PlayBusyTick(std::int64_t tick) {
    GiveBusyInput(tick);
    ApplyInput({.kind = TInputKind::Tick});
}
