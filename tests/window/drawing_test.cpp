// Frames drawn from prepared game states show the rules: where things are and in which colour.
#include <gtest/gtest.h>

#include "game/game.h"
#include "pixels.h"
#include "platform/vocabulary.h"
#include "window/scene.h"

namespace {

// Each test starts from a newly set up game, changes the global state directly, has the scene
// drawn into a bitmap in memory and reads pixels back from it. No tick runs in between, so things
// stay exactly where a test put them. The readers see the last frame drawn, so Draw must follow a
// change before anything is checked.
class Drawing : public testing::Test {
protected:
    Drawing() {
        SetUpGame();
        // One pixel per unit of the field, so the tests can use field coordinates as pixel
        // coordinates.
        frame.SetSize(FieldWidth, FieldHeight);
    }

    // The frame as the state is now.
    const TBitmap& Draw() {
        // The same bitmap is drawn over each time, so the scene must cover the frame before; a
        // picture to compare later has to be copied first.
        DrawScene(frame.Canvas());
        return frame;
    }
    TColor At(int x, int y) const { return FromPixel(frame.Image().pixel(x, y)); }
    // Each point of the frame in its colour.
    struct TProbe {
        int x, y;
        TColor color;
    };
    void ExpectPixels(std::initializer_list<TProbe> probes) const {
        for (const TProbe& probe : probes) {
            EXPECT_EQ(At(probe.x, probe.y), probe.color) << "at " << probe.x << ", " << probe.y;
        }
    }
    // Right and Bottom are left out: {60, 210, 545, 211} is the single row y 210, x 60 to 544.
    int CountIn(const TRect& area, TColor color) const {
        int count = 0;
        for (int y = area.Top; y < area.Bottom; ++y) {
            for (int x = area.Left; x < area.Right; ++x) count += At(x, y) == color;
        }
        return count;
    }
    static Tmonster& AddMonster(double x, double y, std::int32_t radius, TColor color,
                                std::int32_t dx, std::int32_t dy) {
        // Counting up first puts the first monster in slot 1, so the count is also the index of
        // the last one.
        Tmonster& m = monsters[static_cast<std::size_t>(++monsterCount)];
        m = Tmonster{.dx = dx, .dy = dy, .radius = radius, .speed = 3, .x = x, .y = y, .color = color};
        return m;
    }
    static void AddBullet(double x, double y) {
        bullets[static_cast<std::size_t>(++bulletCount)] = Tbullet{.age = 0, .x = x, .y = y, .vx = 0, .vy = 0};
    }

    TBitmap frame;
};

TEST_F(Drawing, PlayerAtTheStartIsABlackCircleWithItsBarrelStraightUp) {
    Draw();
    // The right and bottom edges lie at centre + radius - 1, here 300 + 15 - 1 = 314.
    ExpectPixels({
        // Centre (300, 266), radius 15: the outline spans x 285 to 314 and y 251 to 280.
        {285, 266, clBlack}, {314, 266, clBlack}, {300, 251, clBlack}, {300, 280, clBlack},
        {284, 266, clWhite}, {315, 266, clWhite}, {292, 266, clWhite},
        // The barrel runs from the centre to the muzzle at (300, 244), which is left out.
        {300, 266, clBlack}, {300, 245, clBlack}, {300, 244, clWhite},
    });
}

TEST_F(Drawing, PositionsRoundHalvesToEven) {
    player.x = 300.5;   // to 300, not 301
    player.y = 265.5;   // to 266
    AddBullet(400.5, 100.5);  // the dot's corner at (400, 100)
    Draw();
    ExpectPixels({
        {285, 266, clBlack}, {315, 266, clWhite},
        {401, 100, clBlack}, {402, 100, clBlack}, {400, 102, clBlack}, {399, 102, clWhite},
        {402, 102, clWhite},  // the ring's inside
    });
}

TEST_F(Drawing, OneAmmunitionBoxPerRoundLeft) {
    // Both ends of the magazine and their neighbours, where a box too many or too few would show.
    for (std::int32_t ammo : {0, 1, 11, 12}) {
        SCOPED_TRACE(ammo);
        player.ammo = ammo;
        Draw();
        for (std::int32_t i = 0; i < MagazineSize; ++i) {
            SCOPED_TRACE(i);
            // Boxes stand 20 apart and are 15 wide, so left + 7 is the middle column: for i = 11,
            // left is 225 and the middle 232.
            const std::int32_t left = 5 + 20 * i;
            EXPECT_EQ(At(left + 7, 20), i < ammo ? clYellow : clWhite);
            EXPECT_EQ(At(left, 5), i < ammo ? clBlack : clWhite);  // the frame's corner
        }
    }
}

TEST_F(Drawing, TwelfthBoxEndsAtX239) {
    Draw();
    ExpectPixels({
        {225, 20, clBlack}, {226, 20, clYellow}, {238, 20, clYellow}, {239, 20, clBlack},
        {239, 39, clBlack}, {240, 20, clWhite}, {232, 40, clWhite},
    });
}

TEST_F(Drawing, ReloadBarGrowsWithTheReloadClock) {
    struct TCase {
        std::uint32_t reloadTimer;
        std::int32_t width;
    };
    // The widths fit 0.32 of the clock, rounded to nearest: 20 gives 6.4, so 6, and 1480 gives
    // 473.6, so 474 where cutting off would give 473.
    for (const TCase c : {TCase{0, 0}, TCase{20, 6}, TCase{750, 240}, TCase{1480, 474}}) {
        SCOPED_TRACE(c.reloadTimer);
        reloading = true;
        reloadTimer = c.reloadTimer;
        Draw();
        ExpectPixels({
            {50, 180, clBlack}, {549, 239, clBlack}, {550, 210, clWhite},  // the frame
            {57, 210, clWhite},                                            // the inside
        });
        // The row starts and ends inside the frame's sides at x 50 and 549, so only the bar is
        // counted.
        EXPECT_EQ(CountIn({60, 210, 545, 211}, clBlack), c.width);
        if (c.width > 0) {
            EXPECT_EQ(At(60 + c.width - 1, 229), clBlack);
        }
        EXPECT_EQ(At(60 + c.width, 210), clWhite);
    }
}

TEST_F(Drawing, PauseTextShowsNearTheMiddle) {
    const TRect pauseArea{230, 180, 350, 220};
    Draw();
    EXPECT_EQ(CountIn(pauseArea, clBlack), 0);
    paused = true;
    Draw();
    // A loose bound, as the exact number of black pixels depends on the font.
    EXPECT_GT(CountIn(pauseArea, clBlack), 100);
}

TEST_F(Drawing, ReloadBarCoversThePauseTextCompletely) {
    reloading = true;
    reloadTimer = 600;
    Draw();
    // A deep copy, since the next Draw paints into the same bitmap.
    const QImage reloadingOnly = frame.Image().copy();
    paused = true;
    Draw();
    EXPECT_EQ(frame.Image(), reloadingOnly);
}

TEST_F(Drawing, MonsterIsOutlinedInItsColourWithItsHeading) {
    struct TCase {
        TColor color;
        std::int32_t radius;
    };
    for (const TCase c : {TCase{clRed, 10}, TCase{clFuchsia, 30}, TCase{clGreen, 6}}) {
        SCOPED_TRACE(c.color);
        // Back to slot 1, so that each frame holds one monster only.
        monsterCount = 0;
        // For radius 10 the heading is -15: the tip is y 285, the last coloured pixel 286, and the
        // circle's top only 290.
        AddMonster(100.4, 300.0, c.radius, c.color, 0, -RoundToInt(1.5 * c.radius));
        Draw();
        // The heading line sticks out of the circle by about half a radius, its end left out.
        const std::int32_t tip = 300 - RoundToInt(1.5 * c.radius);
        ExpectPixels({
            {100 - c.radius, 300, c.color}, {100 + c.radius - 1, 300, c.color},
            {100, 300 + c.radius - 1, c.color}, {100 - c.radius - 1, 300, clWhite},
            {100 - c.radius + 2, 300, clWhite},  // white inside
            {100, tip + 1, c.color}, {100, tip, clWhite},
        });
    }
}

TEST_F(Drawing, BulletsAreBlackAfterAColouredMonster) {
    // This monster ends well short of the bullet, so blue near the bullet could only be a colour
    // left on the pen.
    AddMonster(100, 100, 20, clBlue, 30, 0);
    AddBullet(400, 300);
    Draw();
    ExpectPixels({{401, 300, clBlack}, {400, 301, clBlack}});
    EXPECT_EQ(CountIn({399, 299, 406, 306}, clBlue), 0);
}

TEST_F(Drawing, KillCountIsMaroonAtTheTopRight) {
    kills = 7;
    Draw();
    EXPECT_GT(CountIn({540, 0, 600, 40}, clMaroon), 20);
    EXPECT_EQ(CountIn({0, 0, 540, 400}, clMaroon), 0);
    EXPECT_EQ(At(540, 0), clWhite);  // on a white box
}

TEST_F(Drawing, KillCountWiderThanTheFieldIsCutOff) {
    kills = 123456789;
    Draw();
    // Ink in the last ten columns shows that the number runs on to the edge, while the next check
    // shows it did not move left to fit.
    EXPECT_GT(CountIn({590, 0, 600, 40}, clMaroon), 0);
    EXPECT_EQ(CountIn({0, 0, 540, 400}, clMaroon), 0);
}

TEST_F(Drawing, EveryFrameFindsTheCanvasAsTheFirstDid) {
    AddMonster(450, 200, 25, clOlive, -20, 30);
    AddBullet(200, 150);
    paused = true;
    reloading = true;
    kills = 3;
    Draw();
    const QImage first = frame.Image().copy();
    Draw();
    EXPECT_EQ(frame.Image(), first);
    // Equal pictures alone could hide a changed pen, brush or font, so these are checked too.
    const TCanvas& canvas = frame.Canvas();
    EXPECT_EQ(canvas.Brush.Color, clWhite);
    EXPECT_EQ(canvas.Pen.Color, clBlack);
    EXPECT_EQ(canvas.Font, TFont{});
}

}  // namespace
