// Input rules: walking keys with their hand-over, firing, reloading, pausing and the help box.
#include "game/controls.h"

#include "game/game.h"
#include "game/window_services.h"

const std::string_view HelpText = TRANSLATABLE("Help",
    "Круглые монстры идут с краёв поля волнами, и волны растут.\r\n"
    "Стреляйте, пока они не добрались до вас: касание съедает.\r\n"
    "Мышь целится, левая кнопка стреляет, в магазине 12 патронов.\r\n"
    "\r\n"
    "=====Клавиши:=====\r\n"
    "WASD - движение\r\n"
    "ДЕРЖАТЬ пробел- перезарядка\r\n"
    "Escape,P- пауза");

namespace {

// The last walking key pressed on an axis wins; releasing it hands the axis back to the
// opposite key if that one is still held.
void ReleaseW() {
    heldW = false;
    if (player.dirY != +1) player.dirY = 0;
    if (heldS) player.dirY = +1;
}
void ReleaseS() {
    heldS = false;
    if (player.dirY != -1) player.dirY = 0;
    if (heldW) player.dirY = -1;
}
void ReleaseA() {
    heldA = false;
    if (player.dirX != +1) player.dirX = 0;
    if (heldD) player.dirX = +1;
}
void ReleaseD() {
    heldD = false;
    if (player.dirX != -1) player.dirX = 0;
    if (heldA) player.dirX = -1;
}
void ReleaseSpace() {
    reloading = false;
    reloadTimer = 0;
}

void ShowHelp() {
    PauseGame();
    WindowServices().ShowHelp(HelpCaption, HelpText);
}

}  // namespace

void KeyDown(std::int32_t key) {
    if (IsPauseKey(key)) {
        TogglePause();
        return;
    }
    switch (key) {
    case KeyW: heldW = true; player.dirY = -1; break;
    case KeyS: heldS = true; player.dirY = +1; break;
    case KeyA: heldA = true; player.dirX = -1; break;
    case KeyD: heldD = true; player.dirX = +1; break;
    case KeySpace:
        if (player.ammo < MagazineSize && !paused) reloading = true;
        break;
    case KeyF1: ShowHelp(); break;
    default: break;
    }
}

void KeyUp(std::int32_t key) {
    switch (key) {
    case KeyW: ReleaseW(); break;
    case KeyS: ReleaseS(); break;
    case KeyA: ReleaseA(); break;
    case KeyD: ReleaseD(); break;
    case KeySpace: ReleaseSpace(); break;
    default: break;
    }
}

void MouseDown(TMouseButton button, std::int32_t /*x*/, std::int32_t /*y*/) {
    if (button != TMouseButton::mbLeft) return;
    if (reloading || player.ammo <= 0 || paused) return;
    // One flag: two clicks within a tick spend two rounds but make one bullet.
    fireRequested = true;
    --player.ammo;
    ++shots;
}

void MouseMove(std::int32_t x, std::int32_t y) {
    if (paused) return;
    player.mouseX = x;
    player.mouseY = y;
    AimPlayer();
}

void TogglePause() {
    if (paused) {
        WindowServices().SetSimulationTimer(true);
        paused = false;
    } else {
        PauseGame();
    }
}

void PauseGame() {
    WindowServices().SetSimulationTimer(false);
    paused = true;
}

void ReleaseHeldKeys() {
    if (heldW) ReleaseW();
    if (heldS) ReleaseS();
    if (heldA) ReleaseA();
    if (heldD) ReleaseD();
    if (reloading) ReleaseSpace();
}
