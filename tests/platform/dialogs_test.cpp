// The modal boxes: their look, their answers, and the nested event loop they run.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <functional>
#include <vector>

#include "modal_box.h"
#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/timer.h"

namespace {

std::vector<QAbstractButton*> VisibleButtons(const QMessageBox& box) {
    std::vector<QAbstractButton*> visible;
    for (QAbstractButton* button : box.buttons()) {
        if (button->isVisible()) visible.push_back(button);
    }
    return visible;
}

class Dialogs : public testing::Test {
protected:
    Dialogs() {
        owner.SetClientWidth(200);
        owner.SetClientHeight(100);
        owner.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&owner));
    }
    TForm owner;
};

TEST_F(Dialogs, ErrorDialogShowsTheTextWithErrorCaptionIconAndYesNo) {
    WhenBoxOpens([](QMessageBox& box) {
        EXPECT_EQ(box.windowTitle(), QStringLiteral("Error"));
        EXPECT_EQ(box.icon(), QMessageBox::Critical);
        EXPECT_EQ(box.text(), QStringLiteral("Вас заели!\nНачать заново?"));
        const std::vector<QAbstractButton*> buttons = VisibleButtons(box);
        ASSERT_EQ(buttons.size(), 2u);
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
    ShowMessageBox(owner, "Справка", "one\r\ntwo\r\n\r\nfour");
    EXPECT_TRUE(seen);
}

TEST_F(Dialogs, TimersKeepFiringWhileABoxIsOpen) {
    TTimer drawing;
    drawing.SetInterval(30);
    int firedWhileOpen = 0;
    drawing.OnTimer = [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        if (++firedWhileOpen == 3) box->button(QMessageBox::Ok)->click();
    };
    drawing.SetEnabled(true);
    ShowMessageBox(owner, "caption", "text");
    EXPECT_EQ(firedWhileOpen, 3);
}

TEST_F(Dialogs, OwnerIsDeactivatedAndGetsNoInputWhileABoxIsOpen) {
    std::vector<std::string> reached;
    owner.OnKeyDown = [&](std::int32_t) { reached.push_back("key down"); };
    owner.OnKeyUp = [&](std::int32_t) { reached.push_back("key up"); };
    owner.OnMouseDown = [&](TMouseButton, std::int32_t, std::int32_t) { reached.push_back("mouse down"); };
    owner.OnMouseMove = [&](std::int32_t, std::int32_t) { reached.push_back("mouse move"); };
    owner.OnDeactivate = [&] { reached.push_back("deactivate"); };
    owner.OnKeyboardLost = [&] { reached.push_back("keyboard lost"); };
    WhenBoxOpens([this](QMessageBox& box) {
        QWindow* ownerWindow = owner.windowHandle();
        QTest::keyClick(ownerWindow, Qt::Key_W);
        QTest::mouseMove(ownerWindow, QPoint(50, 50));
        QTest::mouseClick(ownerWindow, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
        box.button(QMessageBox::Ok)->click();
    });
    ShowMessageBox(owner, "caption", "text");
    EXPECT_EQ(reached, (std::vector<std::string>{"deactivate"}));
}

}  // namespace
