// The canvas's operations, pixel by pixel: edges left out, outlines, lines, text, pixel ratio.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "pixels.h"
#include "platform/bitmap.h"
#include "platform/color.h"

namespace {

TColor At(const TBitmap& bitmap, int x, int y) { return FromPixel(bitmap.Image().pixel(x, y)); }

// The pixels of a device area as rows of characters: ' ' white, '#' red, 'o' yellow, '?' else.
std::vector<std::string> Picture(const TBitmap& bitmap, int left, int top, int width, int height) {
    std::vector<std::string> rows;
    for (int y = top; y < top + height; ++y) {
        std::string row;
        for (int x = left; x < left + width; ++x) {
            const TColor color = At(bitmap, x, y);
            row += color == clWhite ? ' ' : color == clRed ? '#' : color == clYellow ? 'o' : '?';
        }
        rows.push_back(row);
    }
    return rows;
}

// A white bitmap of 40 × 30 whose canvas draws red outlines filled with yellow.
struct TSketch {
    TSketch() {
        bitmap.SetSize(40, 30);
        canvas.Pen.Color = clRed;
        canvas.Brush.Color = clYellow;
    }
    TBitmap bitmap;
    TCanvas& canvas = bitmap.Canvas();
};

class CanvasTest : public testing::Test, protected TSketch {};

TEST(NewCanvas, HasABlackPenAWhiteBrushAndTheDefaultFont) {
    TBitmap bitmap;
    const TCanvas& canvas = bitmap.Canvas();
    EXPECT_EQ(canvas.Pen.Color, clBlack);
    EXPECT_EQ(canvas.Brush.Color, clWhite);
    EXPECT_EQ(canvas.Font, TFont{});
}

// A filled rectangle leaves out its right and bottom edges; an outlined one is drawn in the pen
// and filled with the brush; the ellipse of a bullet is a small ring.
struct TPictureCase {
    const char* what;
    void (*draw)(TCanvas& canvas);
    int left, top;  // of the picture, 7 wide and as high as its rows
    std::vector<std::string> rows;
    friend void PrintTo(const TPictureCase& c, std::ostream* out) { *out << c.what; }
};

class CanvasPicture : public testing::TestWithParam<TPictureCase> {};

TEST_P(CanvasPicture, IsDrawnPixelForPixel) {
    TSketch sketch;
    const TPictureCase& c = GetParam();
    c.draw(sketch.canvas);
    EXPECT_EQ(Picture(sketch.bitmap, c.left, c.top, 7, static_cast<int>(c.rows.size())), c.rows);
}

const TPictureCase PictureCases[] = {
    {"fill_rect", [](TCanvas& canvas) { canvas.FillRect({2, 1, 6, 4}); }, 1, 0,
     {
         "       ",
         " oooo  ",
         " oooo  ",
         " oooo  ",
         "       ",
         "       ",
     }},
    {"rectangle", [](TCanvas& canvas) { canvas.Rectangle(1, 1, 6, 5); }, 0, 0,
     {
         "       ",
         " ##### ",
         " #ooo# ",
         " #ooo# ",
         " ##### ",
         "       ",
     }},
    {"bullet_ellipse", [](TCanvas& canvas) { canvas.Ellipse(1, 1, 6, 6); }, 0, 0,
     {
         "       ",
         "  ###  ",
         " #ooo# ",
         " #ooo# ",
         " #ooo# ",
         "  ###  ",
         "       ",
     }},
};

INSTANTIATE_TEST_SUITE_P(Shapes, CanvasPicture, testing::ValuesIn(PictureCases),
                         [](const testing::TestParamInfo<TPictureCase>& param) {
                             return std::string(param.param.what);
                         });

TEST(CanvasEllipse, TouchesEachSideOfItsRectangleOnlyInside) {
    struct TCase {
        int left, top, right, bottom;
    };
    for (const TCase c : {TCase{5, 5, 35, 25}, TCase{2, 3, 32, 28}, TCase{10, 4, 21, 15}}) {
        SCOPED_TRACE(testing::Message() << c.left << "," << c.top << "," << c.right << "," << c.bottom);
        TSketch sketch;
        const TBitmap& bitmap = sketch.bitmap;
        sketch.canvas.Ellipse(c.left, c.top, c.right, c.bottom);
        const int midX = (c.left + c.right) / 2;
        const int midY = (c.top + c.bottom) / 2;
        EXPECT_EQ(At(bitmap, c.left, midY), clRed);
        EXPECT_EQ(At(bitmap, c.right - 1, midY), clRed);
        EXPECT_EQ(At(bitmap, midX, c.top), clRed);
        EXPECT_EQ(At(bitmap, midX, c.bottom - 1), clRed);
        EXPECT_EQ(At(bitmap, c.left - 1, midY), clWhite);
        EXPECT_EQ(At(bitmap, c.right, midY), clWhite);
        EXPECT_EQ(At(bitmap, midX, c.top - 1), clWhite);
        EXPECT_EQ(At(bitmap, midX, c.bottom), clWhite);
        // One pixel of outline, then the brush; the corners of the rectangle stay untouched.
        EXPECT_EQ(At(bitmap, c.left + 1, midY), clYellow);
        EXPECT_EQ(At(bitmap, midX, midY), clYellow);
        EXPECT_EQ(At(bitmap, c.left, c.top), clWhite);
        EXPECT_EQ(At(bitmap, c.right - 1, c.bottom - 1), clWhite);
    }
}

// Whether the centre of pixel (x, y) lies in the ellipse inscribed in the box, or on it: the
// exact rule, in whole numbers (offsets from the centre counted in half pixels).
bool CentreInEllipse(int x, int y, int left, int top, int right, int bottom) {
    const std::int64_t w = right - left;
    const std::int64_t h = bottom - top;
    const std::int64_t u = 2 * x + 1 - left - right;
    const std::int64_t v = 2 * y + 1 - top - bottom;
    return w > 0 && h > 0 && u * u * h * h + v * v * w * w <= w * w * h * h;
}

// Every size of dot and circle the game draws and more, whole and cut off by each edge of the
// picture, drawn one after another as a frame draws them: each must show the outline exactly
// where the pixel centres lie in the ellipse and the brush exactly where they lie in the inner
// one, whatever shortcut the drawing takes for small or repeated shapes.
TEST(CanvasEllipse, CoversExactlyThePixelsWhoseCentresLieInIt) {
    TSketch sketch;
    const TBitmap& bitmap = sketch.bitmap;
    int wrong = 0;
    for (int w = 1; w <= 40 && wrong == 0; ++w) {
        for (int h = 1; h <= 40 && wrong == 0; ++h) {
            // Twice whole, then cut off by the left, right, top and bottom edge; the outline
            // changes colour from one to the next, as the monsters' outlines do.
            const int places[][2] = {{0, 0}, {2, 1}, {-w / 2, 3}, {40 - w / 2, 1}, {2, -h / 2}, {1, 30 - h / 2}};
            for (const auto [left, top] : places) {
                const TColor outline = (left + top) % 2 == 0 ? clRed : clBlue;
                sketch.canvas.Brush.Color = clWhite;
                sketch.canvas.FillRect({0, 0, 40, 30});
                sketch.canvas.Pen.Color = outline;
                sketch.canvas.Brush.Color = clYellow;
                sketch.canvas.Ellipse(left, top, left + w, top + h);
                for (int y = 0; y < 30; ++y) {
                    for (int x = 0; x < 40; ++x) {
                        const TColor expected =
                            CentreInEllipse(x, y, left + 1, top + 1, left + w - 1, top + h - 1) ? clYellow
                            : CentreInEllipse(x, y, left, top, left + w, top + h)             ? outline
                                                                                               : clWhite;
                        if (At(bitmap, x, y) != expected && ++wrong <= 3) {
                            ADD_FAILURE() << "ellipse " << left << "," << top << "," << left + w << ","
                                          << top + h << ": pixel " << x << "," << y;
                        }
                    }
                }
            }
        }
    }
    EXPECT_EQ(wrong, 0);
}

TEST(CanvasLine, DrawsFromTheCurrentPointAndLeavesOutItsEnd) {
    struct TCase {
        int x0, y0, x1, y1;
    };
    const TCase cases[] = {
        {5, 10, 15, 10},  // right
        {15, 10, 5, 10},  // left
        {20, 25, 20, 3},  // up, the gun at the start
        {20, 3, 20, 25},  // down
        {4, 4, 20, 20},   // diagonal
        {30, 5, 14, 13},  // shallow, down-left
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x0 << "," << c.y0 << " to " << c.x1 << "," << c.y1);
        TSketch sketch;
        const TBitmap& bitmap = sketch.bitmap;
        sketch.canvas.MoveTo(c.x0, c.y0);
        sketch.canvas.LineTo(c.x1, c.y1);
        EXPECT_EQ(At(bitmap, c.x0, c.y0), clRed);
        EXPECT_EQ(At(bitmap, c.x1, c.y1), clWhite);
        int drawn = 0;
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 40; ++x) drawn += At(bitmap, x, y) == clRed;
        }
        EXPECT_EQ(drawn, std::max(std::abs(c.x1 - c.x0), std::abs(c.y1 - c.y0)));
    }
}

TEST_F(CanvasTest, LinesContinueFromWhereTheLastOneEnded) {
    canvas.MoveTo(2, 2);
    canvas.LineTo(8, 2);
    canvas.LineTo(8, 6);
    EXPECT_EQ(Picture(bitmap, 1, 1, 9, 7), (std::vector<std::string>{
                                               "         ",
                                               " ####### ",
                                               "       # ",
                                               "       # ",
                                               "       # ",
                                               "         ",
                                               "         ",
                                           }));
}

TEST_F(CanvasTest, ALineOfNoLengthDrawsNothing) {
    canvas.MoveTo(7, 7);
    canvas.LineTo(7, 7);
    EXPECT_EQ(At(bitmap, 7, 7), clWhite);
}

TEST_F(CanvasTest, ShapesAcrossTheEdgesAreCutOff) {
    canvas.Ellipse(-10, -10, 10, 10);
    canvas.Rectangle(30, 20, 60, 50);
    canvas.MoveTo(35, -5);
    canvas.LineTo(35, 100);
    EXPECT_EQ(At(bitmap, 9, 0), clRed);
    EXPECT_EQ(At(bitmap, 0, 0), clYellow);
    EXPECT_EQ(At(bitmap, 39, 29), clYellow);
    EXPECT_EQ(At(bitmap, 30, 29), clRed);
    EXPECT_EQ(At(bitmap, 35, 0), clRed);
}

TEST(CanvasText, SitsOnABoxOfTheBrushColourInTheFontColour) {
    TBitmap bitmap;
    bitmap.SetSize(200, 80);
    TCanvas& canvas = bitmap.Canvas();
    canvas.Brush.Color = clYellow;
    canvas.Font = {.Name = "Comic Sans MS", .Size = 24, .Color = clMaroon};
    canvas.TextOut(20, 10, "88");

    // The box starts at the text's corner and is as high as a line of the font: 24 points are
    // 32 pixels, and a line is somewhat more.
    EXPECT_EQ(At(bitmap, 20, 10), clYellow);
    EXPECT_EQ(At(bitmap, 19, 10), clWhite);
    EXPECT_EQ(At(bitmap, 20, 9), clWhite);
    int boxHeight = 0;
    while (At(bitmap, 20, 10 + boxHeight) == clYellow) ++boxHeight;
    EXPECT_GE(boxHeight, 32);
    EXPECT_LE(boxHeight, 48);

    int inFontColour = 0;
    int outsideTheBox = 0;
    for (int y = 0; y < 80; ++y) {
        for (int x = 0; x < 200; ++x) {
            const TColor color = At(bitmap, x, y);
            inFontColour += color == clMaroon;
            const bool inBox = y >= 10 && y < 10 + boxHeight && x >= 20 && x < 80;
            outsideTheBox += !inBox && color != clWhite;
        }
    }
    EXPECT_GT(inFontColour, 50);
    EXPECT_EQ(outsideTheBox, 0);
}

TEST(CanvasText, KeepsItsFontAndColourUntilTheyAreChanged) {
    TBitmap bitmap;
    bitmap.SetSize(200, 100);
    TCanvas& canvas = bitmap.Canvas();
    canvas.Font.Color = clRed;
    canvas.TextOut(0, 0, "M");
    canvas.TextOut(0, 50, "M");
    int redAbove = 0;
    int redBelow = 0;
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 30; ++x) (y < 50 ? redAbove : redBelow) += At(bitmap, x, y) == clRed;
    }
    EXPECT_GT(redAbove, 0);
    EXPECT_EQ(redAbove, redBelow);
}

// At a ratio of 2 every field pixel is two by two device pixels, and shapes are drawn at that
// resolution: their edges stay where the field's edges are, but curves get the finer steps.
TEST(CanvasAtPixelRatio2, KeepsFieldCoordinatesAndDrawsAtDeviceResolution) {
    TBitmap bitmap;
    bitmap.SetSize(40, 30);
    bitmap.SetPixelRatio(2);
    ASSERT_EQ(bitmap.Image().size(), QSize(80, 60));
    TCanvas& canvas = bitmap.Canvas();
    canvas.Pen.Color = clRed;
    canvas.Brush.Color = clYellow;

    canvas.FillRect({1, 1, 3, 2});
    EXPECT_EQ(Picture(bitmap, 1, 1, 7, 4),
              (std::vector<std::string>{"       ", " oooo  ", " oooo  ", "       "}));

    canvas.Ellipse(5, 5, 35, 25);
    EXPECT_EQ(Picture(bitmap, 9, 29, 4, 1), (std::vector<std::string>{" ##o"}));  // 2 px outline
    EXPECT_EQ(At(bitmap, 69, 29), clRed);
    EXPECT_EQ(At(bitmap, 70, 29), clWhite);
    bool finerThanAFieldPixel = false;
    for (int y = 10; y < 50; y += 2) {
        for (int x = 10; x < 70; x += 2) {
            const TColor corner = At(bitmap, x, y);
            finerThanAFieldPixel |= At(bitmap, x + 1, y) != corner || At(bitmap, x, y + 1) != corner ||
                                    At(bitmap, x + 1, y + 1) != corner;
        }
    }
    EXPECT_TRUE(finerThanAFieldPixel);

    canvas.MoveTo(2, 28);
    canvas.LineTo(6, 28);  // field pixels 2 to 5: device pixels 4 to 11, two rows
    EXPECT_EQ(Picture(bitmap, 3, 56, 10, 3),
              (std::vector<std::string>{" ######## ", " ######## ", "          "}));
}

// A clipped canvas changes only the device pixels of its clip, and a text only as a whole: one
// whose bounds meet the clip is drawn in full, its box filled only inside the clip.
TEST_F(CanvasTest, AClipKeepsEveryDrawingInsideIt) {
    canvas.Brush.Color = clWhite;
    canvas.FillRect({0, 0, 40, 30});
    const QImage before = bitmap.Image().copy();
    canvas.ClipTo(QRect(10, 10, 20, 20));
    canvas.Pen.Color = clRed;
    canvas.Brush.Color = clYellow;
    canvas.Ellipse(0, 0, 40, 30);
    canvas.Rectangle(2, 2, 38, 28);
    canvas.MoveTo(0, 8);
    canvas.LineTo(40, 8);
    canvas.Brush.Color = clWhite;
    canvas.TextOut(34, 26, "8");  // its bounds miss the clip: nothing at all
    canvas.Unclip();
    const QImage& after = bitmap.Image();
    int changedInside = 0;
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            const bool inside = QRect(10, 10, 20, 20).contains(x, y);
            if (!inside) {
                EXPECT_EQ(after.pixel(x, y), before.pixel(x, y)) << x << ", " << y;
            }
            changedInside += inside && after.pixel(x, y) != before.pixel(x, y);
        }
    }
    EXPECT_GT(changedInside, 100);
    const TRect bounds = canvas.TextBounds(34, 26, "8");
    EXPECT_GT(bounds.Left, 29);
    EXPECT_LE(bounds.Left, 34);
    EXPECT_GT(bounds.Right, 35);
}

}  // namespace
