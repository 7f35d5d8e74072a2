// The drawing of a frame: the whole scene from the game state, into the off-screen buffer.
#pragma once

#include <memory>

#include "platform/bitmap.h"
#include "platform/damage.h"

// The field-sized picture that every frame is drawn into before it is shown in one piece.
extern std::unique_ptr<TBitmap> buffer;
extern const TRect frameRect;

// Made once at start-up, before any window exists, and released at program end.
void CreateBuffer();
void ReleaseBuffer();

// Lays out the glyphs of the pause text and of every kill count once, when the application
// exists, so that no frame of play lays out text.
void PrepareSceneTexts(TCanvas& canvas);

// Draws the field, the player, the monsters, the bullets, the pause text, the ammunition, the
// reload bar and the kill count, in that order. Reads the state only; leaves the canvas with a
// white brush and a black pen, as every frame expects to find it.
void DrawScene(TCanvas& canvas);
// The same scene, drawn only inside the parts `parts` of the bitmap (its device pixels), which
// TSceneChanges found; the picture outside them stays as it is.
void DrawSceneParts(TCanvas& canvas, const TDamage& parts);
