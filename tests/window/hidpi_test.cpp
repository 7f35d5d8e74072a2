// On a screen of double density the window keeps its size and coordinates but is drawn sharp.
#include <gtest/gtest.h>

#include <QTest>

#include "game/game.h"
#include "game_window.h"
#include "pixels.h"
#include "mixed_blocks.h"
#include "shown_picture.h"
#include "platform/color.h"
#include "window/scene.h"

namespace {

TEST_F(GameWindow, FrameAtRatio2HasTwiceThePixelsInTheSamePlaces) {
    ASSERT_EQ(form->PixelRatio(), 2.0) << "run with QT_SCALE_FACTOR=2";
    EXPECT_EQ(form->ClientWidth(), 600);
    EXPECT_EQ(form->ClientHeight(), 400);
    QTest::mouseMove(window, QPoint(350, 266));  // client pixels, as everywhere
    EXPECT_EQ(player.mouseX, 350);
    form->SetSimulationTimer(false);
    player.aimX = 16;  // a slanted barrel
    player.aimY = -16;

    form->Timer1Timer();
    const QImage shown = buffer->Image();
    ASSERT_EQ(shown.size(), QSize(1200, 800));
    // The window got those device pixels as they are. The offscreen platform hands out only the
    // window's size in them, the top-left quarter, but that is enough to see the copy is exact.
    const QImage presented = ShownPicture(*form);
    EXPECT_EQ(presented.convertToFormat(shown.format()), shown.copy(QRect(QPoint(0, 0), presented.size())));
    auto at = [&](int x, int y) { return FromPixel(shown.pixel(x, y)); };
    // The outline's left edge: field pixel 285 is device pixels 570 and 571.
    EXPECT_EQ(at(569, 532), clWhite);
    EXPECT_EQ(at(570, 532), clBlack);
    EXPECT_EQ(at(571, 533), clBlack);
    EXPECT_EQ(at(572, 532), clWhite);
    EXPECT_EQ(at(629, 532), clBlack);
    EXPECT_EQ(at(630, 532), clWhite);
    // The twelfth box still ends at field pixel 239.
    EXPECT_EQ(at(479, 40), clBlack);
    EXPECT_EQ(at(480, 40), clWhite);

    // Sharp, not a 600 × 400 picture made larger: some two-by-two block of device pixels that
    // makes one field pixel holds two colours.
    EXPECT_GT(MixedBlocks(shown, QRect(560, 480, 80, 120)), 10);
}

}  // namespace
