// Ctrl+C in a box puts the box on the clipboard as text: caption, text and the shown buttons.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "modal_box.h"
#include "platform/desktop/box_copy.h"
#include "platform/dialogs.h"
#include "platform/form.h"

namespace {

TEST(BoxCopy, CtrlCCopiesCaptionTextAndTheShownButtons) {
    CopyMessageBoxesOnRequest(*qApp);
    TForm owner;
    owner.show();
    QGuiApplication::clipboard()->clear();
    WhenBoxOpens([](QMessageBox& box) {
        QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
        EXPECT_TRUE(box.isVisible()) << "copying must not answer the box";
        box.button(QMessageBox::No)->click();
    });
    EXPECT_EQ(ShowErrorDialog(owner, "Вас заели!\r\nНачать заново?"), TModalResult::mrNo);
    // The hidden button that tells closing apart is left out.
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("---------------------------\nError\n---------------------------\n"
                             "Вас заели!\nНачать заново?\n---------------------------\n"
                             "Yes   No   \n---------------------------\n"));
}

}  // namespace
