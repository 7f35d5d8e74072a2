// The drawing of a frame: the whole scene from the game state, into the off-screen buffer.
#include "window/scene.h"

#include <array>
#include <charconv>
#include <string_view>

#include "game/game.h"
#include "platform/vocabulary.h"

std::unique_ptr<TBitmap> buffer;
const TRect frameRect{0, 0, FieldWidth, FieldHeight};

namespace {

constexpr std::int32_t BulletSize = 5;  // a bullet is a dot with its point at the top-left

void DrawPlayer(TCanvas& canvas) {
    const std::int32_t cx = RoundToInt(player.x);
    const std::int32_t cy = RoundToInt(player.y);
    canvas.Ellipse(cx - PlayerRadius, cy - PlayerRadius, cx + PlayerRadius, cy + PlayerRadius);
    canvas.MoveTo(cx, cy);
    canvas.LineTo(cx + player.aimX, cy + player.aimY);  // the gun barrel
}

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

void SetSmallFont(TCanvas& canvas) {
    canvas.Font.Name = "MS Sans Serif";
    canvas.Font.Size = 8;
}

void SetLargeFont(TCanvas& canvas) {
    canvas.Font.Name = "Comic Sans MS";
    canvas.Font.Size = 24;
}

constexpr std::string_view PauseText = "[paused]";

void DrawPauseText(TCanvas& canvas) {
    SetLargeFont(canvas);
    canvas.TextOut(230, 180, PauseText);
    SetSmallFont(canvas);
}

// One yellow, black-framed box per round left, 20 pixels apart.
void DrawAmmunition(TCanvas& canvas) {
    for (std::int32_t i = 0; i < player.ammo; ++i) {
        canvas.Brush.Color = clYellow;
        canvas.FillRect({5 + 20 * i, 5, 20 + 20 * i, 40});
        canvas.Rectangle(5 + 20 * i, 5, 20 + 20 * i, 40);
        canvas.Brush.Color = clWhite;
    }
}

// A black frame, a white inside and a black fill growing to 480 pixels over the reload time.
void DrawReloadBar(TCanvas& canvas) {
    const std::int32_t progress = RoundToInt(reloadTimer * 480.0 / ReloadTime);
    canvas.Brush.Color = clBlack;
    canvas.FillRect({50, 180, 550, 240});
    canvas.Brush.Color = clWhite;
    canvas.FillRect({55, 185, 545, 235});
    canvas.Brush.Color = clBlack;
    canvas.FillRect({60, 190, 60 + progress, 230});
    canvas.Brush.Color = clWhite;
}

void SetKillCountFont(TCanvas& canvas) {
    SetLargeFont(canvas);
    canvas.Font.Color = clMaroon;
}

void DrawKillCount(TCanvas& canvas) {
    // Decimal digits without a string on the heap: the frame allocates nothing.
    std::array<char, 12> digits;
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), kills).ptr;
    SetKillCountFont(canvas);
    canvas.TextOut(540, 0, std::string_view(digits.data(), static_cast<std::size_t>(end - digits.data())));
    SetSmallFont(canvas);
    canvas.Font.Color = clBlack;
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
    canvas.PrepareText("0123456789");
    SetSmallFont(canvas);
    canvas.Font.Color = clBlack;
}

void DrawScene(TCanvas& canvas) {
    canvas.FillRect(frameRect);  // the brush is white here: the last frame left it so
    DrawPlayer(canvas);
    DrawMonsters(canvas);
    canvas.Pen.Color = clBlack;
    DrawBullets(canvas);
    if (paused) DrawPauseText(canvas);
    DrawAmmunition(canvas);
    if (reloading) DrawReloadBar(canvas);
    DrawKillCount(canvas);
}
