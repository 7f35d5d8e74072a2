// The modal boxes: their look, their answers, and the nested event loop they run.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QWindow>
#include <functional>
#include <string>
#include <vector>

#include "modal_box.h"
#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/timer.h"

namespace {

// Opens the real boxes and answers them from inside. A test first hands WhenBoxOpens a callback,
// then calls ShowErrorDialog or ShowMessageBox; that call blocks in its own event loop while the
// callback inspects the box and clicks, closes or types it away, and the answer is checked once
// the call returns. The order matters, since nothing after the call runs while the box is up. The
// later tests add what goes on around a box: timers, input to the owner, and keys already down
// when it opens, which Key and PlayHeldKeyInto imitate.
std::vector<QAbstractButton*> VisibleButtons(const QMessageBox& box) {
    std::vector<QAbstractButton*> visible;
    for (QAbstractButton* button : box.buttons()) {
        // A box can own buttons it does not show. A button counts as visible only while its box is
        // shown, so this gives an answer only from within a callback.
        if (button->isVisible()) visible.push_back(button);
    }
    return visible;
}

// The owner is shown and active before a test's body starts, so an opening box has a window to
// take the keyboard from.
class Dialogs : public testing::Test {
protected:
    Dialogs() {
        owner.SetClientWidth(200);
        owner.SetClientHeight(100);
        owner.show();
        // EXPECT, because the fatal ASSERT forms return from the function and cannot be used in a
        // constructor.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&owner));
    }
    TForm owner;
};

TEST_F(Dialogs, ErrorDialogShowsTheTextWithErrorCaptionIconAndYesNo) {
    WhenBoxOpens([](QMessageBox& box) {
        EXPECT_EQ(box.windowTitle(), QStringLiteral("Error"));
        EXPECT_EQ(box.icon(), QMessageBox::Critical);
        // The text is passed with "\r\n" between its lines, and the box holds a single "\n".
        EXPECT_EQ(box.text(), QStringLiteral("Вас заели!\nНачать заново?"));
        const std::vector<QAbstractButton*> buttons = VisibleButtons(box);
        ASSERT_EQ(buttons.size(), 2u);
        // Joining the two flags checks the pair without relying on the order of the buttons, which
        // differs between desktop styles. The same button twice would leave one flag and fail.
        EXPECT_EQ(box.standardButton(buttons[0]) | box.standardButton(buttons[1]),
                  QMessageBox::Yes | QMessageBox::No);
        box.button(QMessageBox::Yes)->click();
    });
    EXPECT_EQ(ShowErrorDialog(owner, "Вас заели!\r\nНачать заново?"), TModalResult::mrYes);
}

TEST_F(Dialogs, ErrorDialogTellsNoAndClosingApart) {
    struct TCase {
        const char* what;
        std::function<void(QMessageBox&)> answer;
        TModalResult expected;
    };
    // Closing by the button or by Escape must give mrCancel, not mrNo, so a caller can tell a
    // refusal from a dismissed box.
    const TCase cases[] = {
        {"No", [](QMessageBox& box) { box.button(QMessageBox::No)->click(); }, TModalResult::mrNo},
        {"the close button", [](QMessageBox& box) { box.close(); }, TModalResult::mrCancel},
        {"Escape", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); },
         TModalResult::mrCancel},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        WhenBoxOpens(c.answer);
        EXPECT_EQ(ShowErrorDialog(owner, "text"), c.expected);
    }
}

TEST_F(Dialogs, MessageBoxShowsCaptionTextAndOneOkButton) {
    // Shows that the callback ran; the expectations inside it would otherwise be skipped
    // unnoticed.
    bool seen = false;
    WhenBoxOpens([&](QMessageBox& box) {
        seen = true;
        EXPECT_EQ(box.windowTitle(), QStringLiteral("Справка"));
        EXPECT_EQ(box.text(), QStringLiteral("one\ntwo\n\nfour"));
        EXPECT_EQ(box.icon(), QMessageBox::NoIcon);
        const std::vector<QAbstractButton*> buttons = VisibleButtons(box);
        ASSERT_EQ(buttons.size(), 1u);
        EXPECT_EQ(box.standardButton(buttons[0]), QMessageBox::Ok);
        buttons[0]->click();
    });
    // The doubled line break must survive as an empty line: "two\r\n\r\nfour" becomes
    // "two\n\nfour".
    ShowMessageBox(owner, "Справка", "one\r\ntwo\r\n\r\nfour");
    EXPECT_TRUE(seen);
}

// Shown again, a box is the same window with the new text, Yes focused again and a fresh answer.
TEST_F(Dialogs, EachBoxIsMadeOnceAndShownAgain) {
    // A QPointer turns null when its box is destroyed, so a new box that happened to get the old
    // address could not pass for the same one.
    QPointer<QMessageBox> firstReport;
    WhenBoxOpens([&](QMessageBox& box) {
        firstReport = &box;
        // Leaves both focus and answer on No, so that anything carried over into the second
        // showing would be noticed.
        box.button(QMessageBox::No)->setFocus();
        box.button(QMessageBox::No)->click();
    });
    EXPECT_EQ(ShowErrorDialog(owner, "first"), TModalResult::mrNo);
    QPointer<QMessageBox> secondReport;
    QWidget* focused = nullptr;
    QString text;
    WhenBoxOpens([&](QMessageBox& box) {
        secondReport = &box;
        EXPECT_TRUE(QTest::qWaitForWindowActive(&box));
        focused = box.focusWidget();
        text = box.text();
        // Closing without a choice must give mrCancel; mrNo here would be the first showing's
        // answer left behind.
        box.close();
    });
    EXPECT_EQ(ShowErrorDialog(owner, "second"), TModalResult::mrCancel);
    ASSERT_FALSE(firstReport.isNull());
    EXPECT_EQ(secondReport, firstReport);
    EXPECT_EQ(focused, firstReport->button(QMessageBox::Yes));
    EXPECT_EQ(text, QStringLiteral("second"));

    // The same for the message box, where the caption changes along with the text.
    std::vector<QPointer<QMessageBox>> helpBoxes;
    std::vector<QString> shown;
    for (const char* caption : {"one", "two"}) {
        WhenBoxOpens([&](QMessageBox& box) {
            helpBoxes.emplace_back(&box);
            shown.push_back(box.windowTitle() + ":" + box.text());
            box.button(QMessageBox::Ok)->click();
        });
        ShowMessageBox(owner, caption, std::string(caption) + " text");
    }
    ASSERT_EQ(helpBoxes.size(), 2u);
    EXPECT_FALSE(helpBoxes[0].isNull());
    EXPECT_EQ(helpBoxes[1], helpBoxes[0]);
    EXPECT_EQ(shown, (std::vector<QString>{"one:one text", "two:two text"}));
}

// Answered by a button or a key, a box hides and keeps its native window for the next showing:
// Qt's own close destroys it, and on Wayland its frame callbacks may still be on their way then.
TEST_F(Dialogs, EachAnswerKeepsTheBoxsNativeWindow) {
    struct TAnswer {
        const char* what;
        std::function<void(QMessageBox&)> answer;
    };
    const TAnswer answers[] = {
        {"a button", [](QMessageBox& box) { box.button(QMessageBox::No)->click(); }},
        {"Y", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Y); }},
        {"Escape", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }},
    };
    for (const TAnswer& a : answers) {
        SCOPED_TRACE(a.what);
        QPointer<QMessageBox> shown;
        const QPlatformWindow* native = nullptr;
        WhenBoxOpens([&](QMessageBox& box) {
            shown = &box;
            native = box.windowHandle()->handle();
            a.answer(box);
        });
        ShowErrorDialog(owner, "text");
        ASSERT_FALSE(shown.isNull());
        EXPECT_FALSE(shown->isVisible());
        ASSERT_NE(native, nullptr);
        EXPECT_EQ(shown->windowHandle()->handle(), native);
    }
    QPointer<QMessageBox> help;
    WhenBoxOpens([&](QMessageBox& box) {
        help = &box;
        QTest::keyClick(&box, Qt::Key_Return);
    });
    ShowMessageBox(owner, "caption", "text");
    ASSERT_FALSE(help.isNull());
    EXPECT_NE(help->windowHandle()->handle(), nullptr);
}

TEST_F(Dialogs, TimersKeepFiringWhileABoxIsOpen) {
    TTimer drawing;
    drawing.SetInterval(30);
    int firedWhileOpen = 0;
    drawing.OnTimer = [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // Ticks from before the box opens or after it closes find no modal box and are not
        // counted.
        if (box == nullptr) return;
        // The third tick is what closes the box, so the call below returns because the timer fires
        // inside the nested loop.
        if (++firedWhileOpen == 3) box->button(QMessageBox::Ok)->click();
    };
    drawing.SetEnabled(true);
    ShowMessageBox(owner, "caption", "text");
    EXPECT_EQ(firedWhileOpen, 3);
}

TEST_F(Dialogs, OwnerLetsGoOfItsKeysIsDeactivatedAndGetsNoInputWhileABoxIsOpen) {
    std::vector<std::string> reached;
    owner.OnKeyDown = [&](std::int32_t) { reached.push_back("key down"); };
    owner.OnKeyUp = [&](std::int32_t) { reached.push_back("key up"); };
    owner.OnMouseDown = [&](TMouseButton, std::int32_t, std::int32_t) { reached.push_back("mouse down"); };
    owner.OnMouseMove = [&](std::int32_t, std::int32_t) { reached.push_back("mouse move"); };
    owner.OnDeactivate = [&] { reached.push_back("deactivate"); };
    owner.OnKeyboardLost = [&] { reached.push_back("keyboard lost"); };
    WhenBoxOpens([this](QMessageBox& box) {
        // The input goes to the owner's own window while the box is modal. Qt must hold it back,
        // so none of the key or mouse notes may appear in the list.
        QWindow* ownerWindow = owner.windowHandle();
        QTest::keyClick(ownerWindow, Qt::Key_W);
        QTest::mouseMove(ownerWindow, QPoint(50, 50));
        QTest::mouseClick(ownerWindow, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
        box.button(QMessageBox::Ok)->click();
    });
    ShowMessageBox(owner, "caption", "text");
    // The keys are let go by the box's opening itself, before any focus event.
    EXPECT_EQ(reached, (std::vector<std::string>{"keyboard lost", "deactivate"}));
}

// How the platform repeats a held key: X11 (asked for presses only) sends presses that Qt does
// not mark as repeats; Wayland's repeats are release and press pairs marked as repeats.
enum class TRepeats { X11, Wayland };

// Sends half a keystroke, so that a press can stay without its release, and can mark it as a
// repeat; QTest::keyClick does neither.
void Key(QWindow* window, bool press, Qt::Key key, bool repeat = false) {
    QTest::simulateEvent(window, press, key, Qt::NoModifier, QString(), repeat);
}

// Both start false, so a callback that never ran fails the checks made after the box.
struct TAfterHeldKey {
    bool openAfterRelease = false;  // the held key's repeats and release left the box open
    bool answeredAfresh = false;    // the fresh key then closed it
};

// Plays the repeats and the release of the key held when the box opened into the box, then a
// press and release of the fresh key.
TAfterHeldKey PlayHeldKeyInto(QMessageBox& box, Qt::Key held, TRepeats repeats, Qt::Key fresh) {
    EXPECT_TRUE(QTest::qWaitForWindowActive(&box));  // its button has the focus
    QWindow* window = box.windowHandle();
    for (int i = 0; i < 3; ++i) {
        // A repeat in the X11 manner is a plain press, which looks just like a fresh one. Only the
        // earlier press on the owner tells that the key was already down.
        if (repeats == TRepeats::Wayland) Key(window, false, held, true);
        Key(window, true, held, repeats == TRepeats::Wayland);
    }
    // The real release. A focused button is clicked by Space when the key comes up, so this too
    // could answer the box.
    Key(window, false, held);
    QTest::qWait(200);  // accelerators click after a short animation
    TAfterHeldKey after;
    after.openAfterRelease = box.isVisible();
    Key(window, true, fresh);
    Key(window, false, fresh);
    after.answeredAfresh = QTest::qWaitFor([&] { return !box.isVisible(); }, 2000);
    // Ends the box after a failure, so the blocked call returns and the test can report it.
    if (!after.answeredAfresh) box.close();
    return after;
}

struct THeldKeyCase {
    const char* what;
    friend void PrintTo(const THeldKeyCase& c, std::ostream* out) { *out << c.what; }
    Qt::Key held;  // pressed on the owner before the box opens
    TRepeats repeats;
    Qt::Key fresh;
    TModalResult expected;
};

class HeldKeyTest : public Dialogs, public testing::WithParamInterface<THeldKeyCase> {};

TEST_P(HeldKeyTest, AKeyHeldWhenTheErrorDialogOpensNeverAnswersIt) {
    const THeldKeyCase& c = GetParam();
    // No release follows on the owner, so the key is still down when the box opens.
    Key(owner.windowHandle(), true, c.held);
    TAfterHeldKey after;
    WhenBoxOpens([&](QMessageBox& box) { after = PlayHeldKeyInto(box, c.held, c.repeats, c.fresh); });
    // With Space held and N fresh, mrYes would mean that Space got through. For SpaceAgain both
    // keys give mrYes, and openAfterRelease alone tells them apart.
    EXPECT_EQ(ShowErrorDialog(owner, "text"), c.expected);
    EXPECT_TRUE(after.openAfterRelease) << "the held key's repeats or release answered the box";
    EXPECT_TRUE(after.answeredAfresh) << "the fresh key did not answer the box";
}

// Each held key would give an answer of its own; the fresh key gives another one.
INSTANTIATE_TEST_SUITE_P(Keys, HeldKeyTest, testing::Values(
    THeldKeyCase{"Space", Qt::Key_Space, TRepeats::X11, Qt::Key_N, TModalResult::mrNo},
    THeldKeyCase{"Enter", Qt::Key_Return, TRepeats::X11, Qt::Key_N, TModalResult::mrNo},
    THeldKeyCase{"EnterOnWayland", Qt::Key_Return, TRepeats::Wayland, Qt::Key_N, TModalResult::mrNo},
    THeldKeyCase{"Y", Qt::Key_Y, TRepeats::X11, Qt::Key_N, TModalResult::mrNo},
    THeldKeyCase{"N", Qt::Key_N, TRepeats::X11, Qt::Key_Y, TModalResult::mrYes},
    THeldKeyCase{"Escape", Qt::Key_Escape, TRepeats::X11, Qt::Key_Y, TModalResult::mrYes},
    // Let go and pressed again, the same key answers.
    THeldKeyCase{"SpaceAgain", Qt::Key_Space, TRepeats::X11, Qt::Key_Space, TModalResult::mrYes}),
    [](const testing::TestParamInfo<THeldKeyCase>& param) { return std::string(param.param.what); });

// Let go while another program had the keyboard, a key is not held when a box opens later.
TEST_F(Dialogs, AKeyLetGoInAnotherProgramAnswersABoxAtOnce) {
    Key(owner.windowHandle(), true, Qt::Key_Space);
    // Stands for another program taking the keyboard. The release of Space never reaches the
    // owner, so the loss itself must make the key count as let go.
    QApplication::setActiveWindow(nullptr);
    QApplication::setActiveWindow(&owner);
    bool answered = false;
    WhenBoxOpens([&](QMessageBox& box) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&box));
        Key(box.windowHandle(), true, Qt::Key_Space);
        Key(box.windowHandle(), false, Qt::Key_Space);
        answered = QTest::qWaitFor([&] { return !box.isVisible(); }, 2000);
        if (!answered) box.close();
    });
    EXPECT_EQ(ShowErrorDialog(owner, "text"), TModalResult::mrYes);
    EXPECT_TRUE(answered);
}

TEST_F(Dialogs, AKeyHeldWhenTheMessageBoxOpensNeverClosesIt) {
    // Space would click the focused OK button, so it is the key held here, and Return is the fresh
    // one.
    Key(owner.windowHandle(), true, Qt::Key_Space);
    TAfterHeldKey after;
    WhenBoxOpens([&](QMessageBox& box) {
        after = PlayHeldKeyInto(box, Qt::Key_Space, TRepeats::X11, Qt::Key_Return);
    });
    ShowMessageBox(owner, "caption", "text");
    EXPECT_TRUE(after.openAfterRelease) << "the held key's repeats or release closed the box";
    EXPECT_TRUE(after.answeredAfresh) << "the fresh key did not close the box";
}

}  // namespace
