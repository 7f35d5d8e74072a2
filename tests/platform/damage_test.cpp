// The damage list: which rectangles it merges, what stands for too many, widening for a text,
// and the changes as a presenter takes them.
#include <gtest/gtest.h>

#include <QRegion>
#include <vector>

#include "platform/damage.h"

namespace {

QRegion Covered(const TDamage& damage) {
    QRegion covered;
    for (const QRect& rect : damage.Rects()) covered += rect;
    return covered;
}

TEST(Damage, MergesOnlyWhatSparesMoreThanItAdds) {
    struct TCase {
        const char* what;
        std::vector<QRect> added;
        std::size_t rects;  // noted afterwards
    };
    const TCase cases[] = {
        {"a thing moved a little: where it was and where it is", {{100, 100, 30, 30}, {103, 101, 30, 30}}, 1},
        {"one inside another", {{0, 0, 50, 50}, {10, 10, 5, 5}}, 1},
        {"two far apart stay apart", {{0, 0, 10, 10}, {500, 300, 10, 10}}, 2},
        {"near enough that a strip between costs less than a rectangle", {{0, 0, 10, 10}, {20, 0, 10, 10}}, 1},
        {"a merge that meets a third merges again", {{0, 0, 40, 10}, {60, 0, 40, 10}, {30, 0, 40, 10}}, 1},
        {"empty rectangles are nothing", {{5, 5, 0, 10}}, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        TDamage damage;
        QRegion wanted;
        for (const QRect& rect : c.added) {
            damage.Add(rect);
            wanted += rect;
        }
        EXPECT_EQ(damage.Rects().size(), c.rects);
        EXPECT_EQ(Covered(damage).intersected(wanted), wanted) << "a change left out";
        EXPECT_EQ(damage.Empty(), c.rects == 0);
    }
}

TEST(Damage, TooManyChangesMergeWhereTheyGrowLeastAndNoneIsLost) {
    TDamage damage;
    QRegion wanted;
    // Dots along a diagonal, each too far from the next to merge on its own: the rectangle
    // around two neighbours covers more than MergeSlack pixels beyond them.
    constexpr int Step = 70;
    ASSERT_GT((Step + 6) * (Step + 6) - 2 * 36, TDamage::MergeSlack);
    for (int k = 0; k < 200; ++k) {
        const QRect dot(k * Step, k * Step, 6, 6);
        damage.Add(dot);
        wanted += dot;
    }
    EXPECT_EQ(damage.Rects().size(), TDamage::MaxRects);
    EXPECT_EQ(Covered(damage).intersected(wanted), wanted);
    // Less than one rectangle around them all.
    long long area = 0;
    for (const QRect& rect : damage.Rects()) area += static_cast<long long>(rect.width()) * rect.height();
    EXPECT_LT(area, 200LL * Step * 200 * Step * 3 / 4);
}

TEST(Damage, WholeTakesNoMoreAndWideningGrowsWhatMeetsATextOnly) {
    TDamage damage;
    damage.SetWhole(QSize(600, 400));
    damage.Add(QRect(10, 10, 5, 5));
    EXPECT_TRUE(damage.Whole());
    ASSERT_EQ(damage.Rects().size(), 1u);
    EXPECT_EQ(damage.Rects()[0], QRect(0, 0, 600, 400));
    damage.Clear();
    EXPECT_TRUE(damage.Empty());
    EXPECT_FALSE(damage.Whole());

    damage.Add(QRect(540, 30, 10, 10));  // meets the text below
    damage.Add(QRect(100, 300, 10, 10));
    const QRect text(540, 0, 60, 45);
    damage.Widen(text);
    ASSERT_EQ(damage.Rects().size(), 2u);
    EXPECT_TRUE(damage.Rects()[0].contains(text));
    EXPECT_EQ(damage.Rects()[1], QRect(100, 300, 10, 10));

    TDamage sum;
    sum.Add(QRect(0, 0, 5, 5));
    sum.Add(damage);
    EXPECT_EQ(sum.Rects().size(), 3u);
    TDamage whole;
    whole.SetWhole(QSize(600, 400));
    sum.Add(whole);
    EXPECT_TRUE(sum.Whole());
}

// The changes of a picture as a presenter takes them: moved by where the picture lies in the
// window, cut to the window's picture, and a whole change the whole of that picture.
TEST(Damage, WithinMovesCutsAndKeepsAWholeChangeWhole) {
    TDamage damage;
    damage.Add(QRect(10, 10, 20, 20));
    damage.Add(QRect(590, 390, 20, 20));   // astride the corner
    damage.Add(QRect(700, 500, 10, 10));   // outside once moved
    const TDamage within = damage.Within(QSize(600, 400), QPoint(-5, 0));
    EXPECT_EQ(Covered(within), QRegion(QRect(5, 10, 20, 20)) + QRect(585, 390, 15, 10));
    EXPECT_FALSE(within.Whole());

    TDamage whole;
    whole.SetWhole(QSize(1200, 800));
    const TDamage wholeWithin = whole.Within(QSize(600, 400), QPoint(3, 4));
    EXPECT_TRUE(wholeWithin.Whole());
    EXPECT_EQ(Covered(wholeWithin), QRegion(QRect(0, 0, 600, 400)));
}

}  // namespace
