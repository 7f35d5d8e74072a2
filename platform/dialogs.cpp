// The program's two modal boxes: the error dialog with Yes and No, and the plain message box.
#include "platform/dialogs.h"

#include <QMessageBox>
#include <QPushButton>

#include "platform/form.h"

namespace {

QString DialogText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))
        .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace

TModalResult ShowErrorDialog(TForm& owner, std::string_view text) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Error"), DialogText(text),
                    QMessageBox::Yes | QMessageBox::No, &owner);
    box.setTextFormat(Qt::PlainText);
    // Without an escape button of its own the box would take No for closing; a hidden one
    // tells closing apart from the answers.
    QPushButton* closed = box.addButton(QMessageBox::Cancel);
    closed->hide();
    box.setEscapeButton(closed);
    box.exec();
    if (box.clickedButton() == box.button(QMessageBox::Yes)) return TModalResult::mrYes;
    if (box.clickedButton() == box.button(QMessageBox::No)) return TModalResult::mrNo;
    return TModalResult::mrCancel;
}

void ShowMessageBox(TForm& owner, std::string_view caption, std::string_view text) {
    QMessageBox box(QMessageBox::NoIcon, DialogText(caption), DialogText(text), QMessageBox::Ok,
                    &owner);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
