// Which parts of the field a frame changes: what the scene draws now against what it drew last.
#include "window/scene_changes.h"

#include <algorithm>

#include "window/scene_layout.h"

namespace {

// A circle of radius r around (cx, cy) with a line from its centre by (dx, dy), the line's
// pixels reaching one to the right and below its end.
TRect CircleAndLine(std::int32_t cx, std::int32_t cy, std::int32_t r, std::int32_t dx, std::int32_t dy) {
    // The minimum and maximum keep the line's box in order when it points left or up: from (100,
    // 100) by (-15, 0) it is 85, 100 to 101, 101.
    return Around({cx - r, cy - r, cx + r, cy + r},
                  {std::min(cx, cx + dx), std::min(cy, cy + dy), std::max(cx, cx + dx) + 1,
                   std::max(cy, cy + dy) + 1});
}

}  // namespace

// Works through canvas_ and damage_, so Note has to set both before anything is compared.
void TSceneChanges::Damage(const TRect& box) {
    // A field pixel more all round: a line's stamps may reach a device pixel beyond its box.
    damage_->Add(canvas_->DevicePixels({box.Left - 1, box.Top - 1, box.Right + 1, box.Bottom + 1}));
}

// Equality looks at key and colour only, so whatever moves the box must show in the key. The old
// box is damaged to erase the thing there, the new one to draw it.
void TSceneChanges::Compare(TDrawn& kept, const TDrawn& now) {
    if (kept == now) return;
    Damage(kept.box);
    Damage(now.box);
    kept = now;
}

// Things are matched by place, not identity: if another monster moves into a place, that counts as
// a change there. With 5 kept and 3 now, places 1 to 3 are compared and 4 and 5 damaged where they
// last stood.
template <std::size_t Size>
void TSceneChanges::ComparePool(std::array<TDrawn, Size>& kept, std::int32_t& keptCount,
                                std::int32_t count, TDrawn (*drawn)(std::int32_t k)) {
    for (std::int32_t k = 1; k <= count; ++k) {
        TDrawn& slot = kept[static_cast<std::size_t>(k)];
        if (k <= keptCount) {
            Compare(slot, drawn(k));
        } else {
            // No comparison here: the slot may still hold a thing long gone, and if the new one
            // happened to equal it, its damage would be missed.
            slot = drawn(k);
            Damage(slot.box);
        }
    }
    for (std::int32_t k = count + 1; k <= keptCount; ++k) Damage(kept[static_cast<std::size_t>(k)].box);
    keptCount = count;
}

void TSceneChanges::Note(TBitmap& bitmap, TDamage& damage) {
    canvas_ = &bitmap.Canvas();
    damage_ = &damage;
    const QSize size = bitmap.DeviceSize();
    // The comparisons below still run after this, so that the kept state is right for the next
    // frame.
    if (!noted_ || bitmap.PixelRatio() != ratio_ || size != size_) {
        damage.SetWhole(size);
        noted_ = true;
        ratio_ = bitmap.PixelRatio();
        size_ = size;
    }
    TCanvas& canvas = *canvas_;

    const std::int32_t px = RoundToInt(player.x);
    const std::int32_t py = RoundToInt(player.y);
    Compare(player_, {{px, py, player.aimX, player.aimY, 0}, clBlack,
                      CircleAndLine(px, py, PlayerRadius, player.aimX, player.aimY)});
    ComparePool(monsters_, monsterCount_, monsterCount, [](std::int32_t k) {
        const Tmonster& m = monsters[static_cast<std::size_t>(k)];
        const std::int32_t cx = RoundToInt(m.x);
        const std::int32_t cy = RoundToInt(m.y);
        return TDrawn{{cx, cy, m.dx, m.dy, m.radius}, m.color, CircleAndLine(cx, cy, m.radius, m.dx, m.dy)};
    });
    ComparePool(bullets_, bulletCount_, bulletCount, [](std::int32_t k) {
        const Tbullet& b = bullets[static_cast<std::size_t>(k)];
        const std::int32_t bx = RoundToInt(b.x);
        const std::int32_t by = RoundToInt(b.y);
        return TDrawn{{bx, by, 0, 0, 0}, clBlack, {bx, by, bx + BulletSize, by + BulletSize}};
    });

    if (player.ammo != ammo_) {
        const std::int32_t fewer = std::min(player.ammo, ammo_);
        const std::int32_t more = std::max(player.ammo, ammo_);
        // Rounds count from 0, so going from 5 to 3, or back, damages boxes 3 and 4, x from 65 to
        // 100.
        Damage(Around(AmmunitionBox(fewer), AmmunitionBox(more - 1)));
        ammo_ = player.ammo;
    }
    const std::int32_t progress = reloading ? ReloadProgress() : 0;
    // Appearing or vanishing changes the whole bar; while it stays, only the strip between the old
    // and new ends of the fill does. Progress from 100 to 108 damages x from 160 to 168.
    if (reloading != reloading_) {
        Damage(ReloadBarFrame);
    } else if (reloading && progress != progress_) {
        const TRect& frame = ReloadBarFrame;
        Damage({ReloadProgressLeft + std::min(progress, progress_), frame.Top,
                ReloadProgressLeft + std::max(progress, progress_), frame.Bottom});
    }
    reloading_ = reloading;
    progress_ = progress;

    SetLargeFont(canvas);
    // Measured in the same font and place as DrawPauseText uses, and on every call, since
    // KeepTextsWhole needs the bounds even when the pause has not changed.
    pauseBounds_ = canvas.TextBounds(PauseTextX, PauseTextY, PauseText);
    if (paused != paused_) Damage(pauseBounds_);
    paused_ = paused;
    std::array<char, 12> digits;
    SetKillCountFont(canvas);
    const TRect killCountBounds = canvas.TextBounds(KillCountX, KillCountY, KillCountText(digits));
    SetFrameFont(canvas);
    if (kills != kills_) {
        // Both bounds, since the text's width may change with the count, as from 9 to 10.
        Damage(killCountBounds_);
        Damage(killCountBounds);
        kills_ = kills;
    }
    killCountBounds_ = killCountBounds;
    // Last, once all damage is in and paused_ and both bounds describe the present scene.
    KeepTextsWhole(damage);
}

void TSceneChanges::KeepTextsWhole(TDamage& parts) const {
    // Growing toward one text may reach the other; a second round settles it.
    for (int round = 0; round < 2; ++round) {
        // The pause text matters only while shown; the kill count is drawn in every frame.
        if (paused_) parts.Widen(canvas_->DevicePixels(pauseBounds_));
        parts.Widen(canvas_->DevicePixels(killCountBounds_));
    }
}
