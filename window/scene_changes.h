// Which parts of the field a frame changes: what the scene draws now against what it drew last.
#pragma once

#include <array>
#include <cstdint>

#include "game/game.h"
#include "platform/bitmap.h"
#include "platform/damage.h"

// Keeps where each thing of the scene was drawn, and how, in the last frame noted: the player,
// every monster and bullet by its place in its pool, the ammunition, the reload bar, the pause
// text and the kill count. A thing that changed damages where it was and where it is.
class TSceneChanges {
public:
    // Adds to `damage` the device pixels of the bitmap where the scene drawn from the present
    // state differs from the last one noted, and notes the present one: everything the first
    // time, and when the bitmap's size or density changed. Every rectangle that
    // meets a text holds all of it, since a text is drawn in one piece.
    void Note(TBitmap& bitmap, TDamage& damage);

private:
    // Grows every rectangle of `parts` that meets a text shown in the scene noted last to hold
    // all of the text.
    void KeepTextsWhole(TDamage& parts) const;
    // What decides the look of one thing, and every field pixel its drawing may change.
    struct TDrawn {
        std::array<std::int32_t, 5> key{};
        TColor color = clBlack;
        TRect box{};
        bool operator==(const TDrawn& other) const { return key == other.key && color == other.color; }
    };
    void Damage(const TRect& box);
    void Compare(TDrawn& kept, const TDrawn& now);
    template <std::size_t Size>
    void ComparePool(std::array<TDrawn, Size>& kept, std::int32_t& keptCount, std::int32_t count,
                     TDrawn (*drawn)(std::int32_t k));

    bool noted_ = false;
    double ratio_ = 0;
    QSize size_;
    TCanvas* canvas_ = nullptr;  // of the bitmap being noted
    TDamage* damage_ = nullptr;  // being added to
    TDrawn player_;
    std::array<TDrawn, MaxMonsters + 1> monsters_{};
    std::array<TDrawn, MaxBullets + 1> bullets_{};
    std::int32_t monsterCount_ = 0;
    std::int32_t bulletCount_ = 0;
    std::int32_t ammo_ = 0;
    bool reloading_ = false;
    std::int32_t progress_ = 0;
    bool paused_ = false;
    TRect pauseBounds_{};
    std::int32_t kills_ = 0;
    TRect killCountBounds_{};
};
