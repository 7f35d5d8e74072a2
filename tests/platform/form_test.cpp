// Real Qt events reach the form's handlers in the game's terms: key codes, buttons, client pixels.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "pixels.h"
#include "platform/bitmap.h"
#include "platform/damage.h"
#include "platform/form.h"
#include "platform/vocabulary.h"
#include "shown_picture.h"

namespace {

// Sends real Qt events to a TForm and compares what its handlers receive with the expected text.
// The fixture wires each handler it sets to Note, which adds one line per call; a test sends
// events and then calls Taken, which hands over the lines and empties the list, so a comparison
// covers only what came since the last one. The tests outside the fixture build their own forms,
// for the window frame and for drawing, and the drawing is read back from the screen rather than
// from the form.
const char* ButtonName(TMouseButton button) {
    switch (button) {
    case TMouseButton::mbLeft: return "left";
    case TMouseButton::mbRight: return "right";
    case TMouseButton::mbMiddle: return "middle";
    }
    return "?";
}

// A shown form whose handlers write down what reaches them.
class FormEvents : public testing::Test {
protected:
    FormEvents() {
        form.SetClientWidth(200);
        form.SetClientHeight(100);
        form.OnKeyDown = [this](std::int32_t key) { Note("down " + std::to_string(key)); };
        form.OnKeyUp = [this](std::int32_t key) { Note("up " + std::to_string(key)); };
        form.OnMouseDown = [this](TMouseButton button, std::int32_t x, std::int32_t y) {
            Note(std::string(ButtonName(button)) + " " + std::to_string(x) + " " + std::to_string(y));
        };
        form.OnMouseMove = [this](std::int32_t x, std::int32_t y) {
            Note("move " + std::to_string(x) + " " + std::to_string(y));
        };
        form.OnHide = [this] { Note("hide"); };
        form.OnDeactivate = [this] { Note("deactivate"); };
        form.OnKeyboardLost = [this] { Note("keyboard lost"); };
        form.show();
        // EXPECT and not ASSERT, because the fatal form returns from the function, which a
        // constructor does not allow. If the window never appears, the failure is recorded and the
        // test body still runs.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
        // A widget has a native window only once it has been created for showing, so this must
        // follow show(). Events given to the window go through Qt's own dispatch before they reach
        // the form.
        window = form.windowHandle();
        // Showing can itself raise events; dropping them lets each test begin with an empty list.
        notes.clear();
    }

    void Note(const std::string& note) { notes.push_back(note); }
    // Moves the lines out and leaves an empty list behind. Tests also call it for that effect
    // alone, to forget the events of their preparation.
    std::vector<std::string> Taken() { return std::exchange(notes, {}); }
    // Sends one half of a keystroke, which keyClick cannot do, and can mark it as an auto-repeat.
    void Key(bool press, Qt::Key key, bool repeat = false) {
        QTest::simulateEvent(window, press, key, Qt::NoModifier, QString(), repeat);
    }

    TForm form;
    QWindow* window = nullptr;
    std::vector<std::string> notes;
};

TEST_F(FormEvents, KeysArriveAsVirtualKeyCodes) {
    struct TCase {
        Qt::Key key;
        std::int32_t code;
    };
    // Letters and digits have their upper-case ASCII codes: W is 87 and 0 is 48. The function keys
    // count on from F1 at 112, so F12 is 112 + 11 = 123.
    const TCase cases[] = {
        {Qt::Key_W, 87},      {Qt::Key_S, 83},     {Qt::Key_A, 65},   {Qt::Key_D, 68},
        {Qt::Key_P, 80},      {Qt::Key_Escape, 27}, {Qt::Key_Pause, 19}, {Qt::Key_Space, 32},
        {Qt::Key_F1, 112},    {Qt::Key_Z, 90},     {Qt::Key_0, 48},   {Qt::Key_F12, 123},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.code);
        QTest::keyClick(window, c.key);
        const std::string code = std::to_string(c.code);
        EXPECT_EQ(Taken(), (std::vector<std::string>{"down " + code, "up " + code}));
    }
}

TEST_F(FormEvents, KeysWithoutACodeAreNotReported) {
    for (const Qt::Key key : {Qt::Key_Shift, Qt::Key_Return, Qt::Key_Left, Qt::Key_Tab}) {
        QTest::keyClick(window, key);
    }
    // One check after the loop covers the press and the release of all four keys.
    EXPECT_TRUE(Taken().empty());
}

// X11 sends a held key as pairs of release and press, both marked as repeats.
TEST_F(FormEvents, AHeldKeyRepeatsItsDownButComesUpOnce) {
    Key(true, Qt::Key_Space);
    for (int i = 0; i < 3; ++i) {
        Key(false, Qt::Key_Space, true);
        Key(true, Qt::Key_Space, true);
    }
    // Only this release is not marked as a repeat, so it alone gives an "up". The first press and
    // the three repeated ones make four "down" lines; the three repeated releases leave no trace.
    Key(false, Qt::Key_Space);
    EXPECT_EQ(Taken(), (std::vector<std::string>{"down 32", "down 32", "down 32", "down 32", "up 32"}));
}

TEST_F(FormEvents, LettersOfAnotherLayoutGoByTheirPlaceOnTheKeyboard) {
    // Russian layout: the key of W gives "Ц". X11 key code 25 is that key's place; Windows gives
    // the key its virtual-key code 87 on every layout.
    QKeyEvent press(QEvent::KeyPress, 0x0426, Qt::NoModifier, 25, 87, 0, QStringLiteral("ц"));
    // Sent straight to the form, since QTest's key functions carry no native codes. The Qt key
    // here is the Cyrillic letter, so 87 can come only from the native codes in the event.
    QCoreApplication::sendEvent(&form, &press);
    EXPECT_EQ(Taken(), (std::vector<std::string>{"down 87"}));
}

TEST_F(FormEvents, ButtonsArriveWithTheClientPixel) {
    struct TCase {
        Qt::MouseButton button;
        const char* expected;
    };
    const TCase cases[] = {
        {Qt::LeftButton, "left 10 20"},
        {Qt::RightButton, "right 10 20"},
        {Qt::MiddleButton, "middle 10 20"},
    };
    // The pointer is brought to the spot first and its move forgotten; otherwise the first click
    // could add a move line of its own.
    QTest::mouseMove(window, QPoint(10, 20));
    Taken();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.expected);
        QTest::mouseClick(window, c.button, Qt::NoModifier, QPoint(10, 20));
        // A click is a press and a release, yet one line is expected: the release is not reported.
        EXPECT_EQ(Taken(), (std::vector<std::string>{c.expected}));
    }
    // A button outside the three of the table must give nothing, rather than pass for one of them.
    QTest::mouseClick(window, Qt::BackButton, Qt::NoModifier, QPoint(10, 20));
    EXPECT_TRUE(Taken().empty());
}

TEST_F(FormEvents, BothPressesOfADoubleClickCount) {
    QTest::mouseMove(window, QPoint(30, 40));
    Taken();
    // Qt delivers the second press to a widget as a double-click event in place of a press, so the
    // form has to report that event as a press as well. Otherwise only one line would arrive.
    QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, QPoint(30, 40));
    EXPECT_EQ(Taken(), (std::vector<std::string>{"left 30 40", "left 30 40"}));
}

TEST_F(FormEvents, MovementArrivesWithoutAPressedButton) {
    QTest::mouseMove(window, QPoint(123, 45));
    QTest::mouseMove(window, QPoint(7, 99));
    // A widget receives moves with no button held only while mouse tracking is on, so this also
    // checks that the form has it on.
    EXPECT_EQ(Taken(), (std::vector<std::string>{"move 123 45", "move 7 99"}));
}

// A pointer far outside the window, as a grab or an extreme scale can give, arrives held within
// the mouse's reach, which a recording holds; a press too.
TEST_F(FormEvents, APointerBeyondTheMousesReachIsHeldToIt) {
    const double far = 1e12;
    // The points cover both directions on both axes, a value half a pixel over the limit, and one
    // that is not a number, which is expected at the positive limit. Half a pixel under the limit
    // becomes the limit less one: fractions are cut down, not rounded up.
    for (const QPointF at : {QPointF(far, -far), QPointF(-far, MaxMouseCoordinate + 0.5),
                             QPointF(std::nan(""), MaxMouseCoordinate - 0.5)}) {
        // Built by hand because QTest's mouse functions take whole-pixel points, which can hold
        // neither a fraction nor NaN.
        QMouseEvent move(QEvent::MouseMove, at, at, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&form, &move);
        QMouseEvent press(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&form, &press);
        // Ends the press before the next point is tried; it adds no line, so each point gives one
        // move and one press.
        QMouseEvent release(QEvent::MouseButtonRelease, at, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&form, &release);
    }
    const std::string reach = std::to_string(MaxMouseCoordinate);
    EXPECT_EQ(Taken(), (std::vector<std::string>{"move " + reach + " -" + reach, "left " + reach + " -" + reach,
                                                 "move -" + reach + " " + reach, "left -" + reach + " " + reach,
                                                 "move " + reach + " " + std::to_string(MaxMouseCoordinate - 1),
                                                 "left " + reach + " " + std::to_string(MaxMouseCoordinate - 1)}));
}

TEST_F(FormEvents, HidingIsReported) {
    form.hide();
    // Kept in a variable because Taken empties the list, and both ends of the range must come from
    // the same vector. Counting "hide" leaves room for other events that hiding may raise.
    const std::vector<std::string> taken = Taken();
    EXPECT_EQ(std::count(taken.begin(), taken.end(), "hide"), 1);
}

TEST_F(FormEvents, LosingTheActiveWindowTellsWhereItWent) {
    QWidget other;  // another window of this program, as a dialog would be
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    // Showing the other window may have made it the active one, so the form is made active again,
    // and the lines from that are dropped before the real check.
    QApplication::setActiveWindow(&form);
    Taken();

    QApplication::setActiveWindow(&other);
    EXPECT_EQ(Taken(), (std::vector<std::string>{"deactivate"}));

    QApplication::setActiveWindow(&form);
    QApplication::setActiveWindow(nullptr);  // another program took the keyboard
    // Becoming active adds no line, and losing the keyboard to another program gives this report
    // instead of "deactivate", not both.
    EXPECT_EQ(Taken(), (std::vector<std::string>{"keyboard lost"}));
}

// The client size holds whether it is set before or after the frame.
TEST(FormFrame, FixedSingleFrameHasNoMaximizeButton) {
    for (const bool sizeFirst : {false, true}) {
        SCOPED_TRACE(sizeFirst ? "size first" : "frame first");
        TForm form;
        const auto setSize = [&] {
            form.SetClientWidth(600);
            form.SetClientHeight(400);
        };
        if (sizeFirst) setSize();
        form.SetBorderStyle(TFormBorderStyle::bsSingle);
        form.SetBorderIcons({.biSystemMenu = true, .biMinimize = true, .biMaximize = false});
        if (!sizeFirst) setSize();
        EXPECT_EQ(form.ClientWidth(), 600);
        EXPECT_EQ(form.ClientHeight(), 400);
        // Equal minimum and maximum sizes are what keep the user from resizing the window.
        EXPECT_EQ(form.minimumSize(), QSize(600, 400));
        EXPECT_EQ(form.maximumSize(), QSize(600, 400));
        const Qt::WindowFlags flags = form.windowFlags();
        EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
        EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
        EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    }
}

// The whole bitmap drawn, as at a window's first picture.
void DrawWhole(TForm& form, std::int32_t x, std::int32_t y, TBitmap& bitmap) {
    TDamage whole;
    whole.SetWhole(bitmap.Image().size());
    form.Canvas().Draw(x, y, bitmap, whole);
}

TEST(FormCanvas, DrawCopiesTheBitmapOntoTheScreenAtOnce) {
    TForm form;
    form.SetClientWidth(60);
    form.SetClientHeight(40);
    form.SetColor(clOlive);
    TBitmap bitmap;
    bitmap.SetSize(60, 40);
    bitmap.Canvas().Brush.Color = clBlue;
    bitmap.Canvas().FillRect({0, 0, 60, 40});
    // One red pixel marks the bitmap's origin on the blue, so a picture drawn at the wrong place
    // shows.
    bitmap.Canvas().Brush.Color = clRed;
    bitmap.Canvas().FillRect({0, 0, 1, 1});

    // Not on the screen yet: it takes nothing, and appears in its own colour.
    DrawWhole(form, 0, 0, bitmap);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QCoreApplication::processEvents();
    EXPECT_EQ(FromPixel(ShownPicture(form).pixel(0, 0)), clOlive);

    // Shown without waiting for the event loop, and a copy: drawing on the bitmap afterwards,
    // or the window painting itself again, leaves the screen as it was.
    DrawWhole(form, 0, 0, bitmap);
    bitmap.Canvas().Brush.Color = clLime;
    bitmap.Canvas().FillRect({0, 0, 60, 40});
    QImage shown = ShownPicture(form);
    // The positions are device pixels of the screen picture; they match client pixels at a pixel
    // ratio of 1.
    EXPECT_EQ(FromPixel(shown.pixel(0, 0)), clRed);
    EXPECT_EQ(FromPixel(shown.pixel(59, 39)), clBlue);
    form.repaint();
    EXPECT_EQ(ShownPicture(form), shown);

    // The bitmap is all lime by now. Drawn at (10, 5), it leaves (9, 4) as it was and begins at
    // the next pixel across and down. It would reach to x 70 and y 45, so the part beyond the 60
    // by 40 client area is cut off.
    DrawWhole(form, 10, 5, bitmap);
    shown = ShownPicture(form);
    EXPECT_EQ(FromPixel(shown.pixel(0, 0)), clRed);
    EXPECT_EQ(FromPixel(shown.pixel(9, 4)), clBlue);
    EXPECT_EQ(FromPixel(shown.pixel(10, 5)), clLime);
    EXPECT_EQ(FromPixel(shown.pixel(59, 39)), clLime);
}

}  // namespace
