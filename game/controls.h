// What keyboard and mouse input does to the game state; every input reaches it through
// ApplyInput (game/input.h).
#pragma once

#include <cstdint>
#include <string_view>

#include "game/translatable.h"
#include "platform/vocabulary.h"

// Virtual-key codes of the letter keys the game knows; Escape, Pause, Space and F1 are the
// platform's KeyEscape, KeyPause, KeySpace and KeyF1.
inline constexpr std::int32_t KeyW = 87;
inline constexpr std::int32_t KeyS = 83;
inline constexpr std::int32_t KeyA = 65;
inline constexpr std::int32_t KeyD = 68;
inline constexpr std::int32_t KeyP = 80;

// The help box, translatable under "Help".
inline constexpr std::string_view HelpCaption = TRANSLATABLE("Help", "Справка");
extern const std::string_view HelpText;

// The keys that pause and resume the game, and hold and resume a replay's playback.
inline constexpr bool IsPauseKey(std::int32_t key) {
    return key == KeyP || key == KeyEscape || key == KeyPause;
}

void KeyDown(std::int32_t key);
void KeyUp(std::int32_t key);
void MouseDown(TMouseButton button, std::int32_t x, std::int32_t y);
void MouseMove(std::int32_t x, std::int32_t y);
void TogglePause();
// Hiding or deactivating the window: pause and stop the simulation timer.
void PauseGame();
// The keyboard went to another program or to a box: run the up action of every key still
// held, since their releases will never arrive here.
void ReleaseHeldKeys();
