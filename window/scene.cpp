// The drawing of a frame: the whole scene from the game state, into the off-screen buffer.
#include "window/scene.h"

#include <QRect>
#include <array>

#include "game/game.h"
#include "platform/pixel_tally.h"
#include "platform/vocabulary.h"
#include "window/scene_layout.h"

std::unique_ptr<TBitmap> buffer;
const TRect frameRect{0, 0, FieldWidth, FieldHeight};

namespace {

// Sets neither pen nor brush: it relies on the black pen and white brush that the frame before
// left.
void DrawPlayer(TCanvas& canvas) {
    const std::int32_t cx = RoundToInt(player.x);
    const std::int32_t cy = RoundToInt(player.y);
    canvas.Ellipse(cx - PlayerRadius, cy - PlayerRadius, cx + PlayerRadius, cy + PlayerRadius);
    canvas.MoveTo(cx, cy);
    canvas.LineTo(cx + player.aimX, cy + player.aimY);  // the gun barrel
}

// The pool counts from 1, so place 0 is never drawn. The pen keeps the last monster's colour,
// which DrawScene undoes.
void DrawMonsters(TCanvas& canvas) {
    for (std::int32_t k = 1; k <= monsterCount; ++k) {
        const Tmonster& m = monsters[k];
        const std::int32_t cx = RoundToInt(m.x);
        const std::int32_t cy = RoundToInt(m.y);
        canvas.Pen.Color = m.color;
        canvas.Ellipse(cx - m.radius, cy - m.radius, cx + m.radius, cy + m.radius);
        canvas.MoveTo(cx, cy);
        canvas.LineTo(cx + m.dx, cy + m.dy);  // the heading, sticking out of the circle
    }
}

void DrawBullets(TCanvas& canvas) {
    for (std::int32_t k = 1; k <= bulletCount; ++k) {
        const Tbullet& b = bullets[k];
        const std::int32_t bx = RoundToInt(b.x);
        const std::int32_t by = RoundToInt(b.y);
        canvas.Ellipse(bx, by, bx + BulletSize, by + BulletSize);
    }
}

void DrawPauseText(TCanvas& canvas) {
    SetLargeFont(canvas);
    canvas.TextOut(PauseTextX, PauseTextY, PauseText);
    // Only the font's name and size were changed, so the small font is all that has to be put
    // back.
    SetSmallFont(canvas);
}

// One yellow, black-framed box per round left, 20 pixels apart.
void DrawAmmunition(TCanvas& canvas) {
    for (std::int32_t i = 0; i < player.ammo; ++i) {
        // Round 2, the third, gets the box from x 45 to 60; with no rounds left the loop draws
        // nothing.
        const TRect box = AmmunitionBox(i);
        canvas.Brush.Color = clYellow;
        canvas.FillRect(box);
        canvas.Rectangle(box.Left, box.Top, box.Right, box.Bottom);
        // White again for whatever is drawn next, down to the field's fill in the next frame.
        canvas.Brush.Color = clWhite;
    }
}

// A black frame, a white inside and a black fill growing to 480 pixels over the reload time.
void DrawReloadBar(TCanvas& canvas) {
    canvas.Brush.Color = clBlack;
    canvas.FillRect(ReloadBarFrame);
    canvas.Brush.Color = clWhite;
    canvas.FillRect({55, 185, 545, 235});
    canvas.Brush.Color = clBlack;
    // Halfway through the reload the fill is 240 wide and runs from 60 to 300; at the end it
    // reaches 540, five pixels short of the white inside's edge.
    canvas.FillRect({ReloadProgressLeft, 190, ReloadProgressLeft + ReloadProgress(), 230});
    canvas.Brush.Color = clWhite;
}

void DrawKillCount(TCanvas& canvas) {
    std::array<char, 12> digits;
    SetKillCountFont(canvas);
    // The text is a view into `digits`, which therefore has to live until the drawing is done.
    canvas.TextOut(KillCountX, KillCountY, KillCountText(digits));
    SetFrameFont(canvas);
}

}  // namespace

void CreateBuffer() {
    buffer = std::make_unique<TBitmap>();
    buffer->SetSize(FieldWidth, FieldHeight);
}

void ReleaseBuffer() { buffer.reset(); }

void PrepareSceneTexts(TCanvas& canvas) {
    SetLargeFont(canvas);
    canvas.PrepareText(PauseText);
    SetKillCountFont(canvas);
    // The ten digits are enough for any count, and the font must be the one DrawKillCount sets.
    canvas.PrepareText("0123456789");
    SetFrameFont(canvas);
}

void DrawScene(TCanvas& canvas) {
    canvas.FillRect(frameRect);  // the brush is white here: the last frame left it so
    DrawPlayer(canvas);
    DrawMonsters(canvas);
    // Black for the bullets, the ammunition's frames and the player of the next frame or pass,
    // after the monsters' own colours.
    canvas.Pen.Color = clBlack;
    DrawBullets(canvas);
    if (paused) DrawPauseText(canvas);
    DrawAmmunition(canvas);
    if (reloading) DrawReloadBar(canvas);
    DrawKillCount(canvas);
}

void DrawSceneParts(TCanvas& canvas, const TDamage& parts) {
    // Counted before the branch, so that a whole redraw enters the tally too.
    for (const QRect& part : parts.Rects()) pixelTally.drawn += TPixelTally::Pixels(part);
    if (parts.Whole()) {
        DrawScene(canvas);
        return;
    }
    // One full pass for each rectangle, with the clip keeping its drawing inside. This works
    // because DrawScene changes no game state and leaves pen, brush and font as it found them;
    // with no rectangles nothing is drawn.
    for (const QRect& part : parts.Rects()) {
        canvas.ClipTo(part);
        DrawScene(canvas);
    }
    canvas.Unclip();
}
