// The program's two modal boxes: the error dialog with Yes and No, and the plain message box.
#include "platform/dialogs.h"

#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

#include "platform/form.h"
#include "platform/desktop/held_keys.h"
#include "platform/qt_string.h"

namespace {

QString DialogText(std::string_view text) {
    return ToQString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// The error dialog answers Y and N, alone or with Alt, in every language, beside its buttons' own
// accelerators: a player on a Latin keyboard layout can answer Cyrillic buttons too.
class TErrorDialog final : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const bool plainOrAlt = !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
        if (plainOrAlt && (event->key() == Qt::Key_Y || event->key() == Qt::Key_N)) {
            button(event->key() == Qt::Key_Y ? QMessageBox::Yes : QMessageBox::No)->animateClick();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
};

// Each box is made once, at its first showing, when the application and its translations of the
// standard buttons are in place; it is kept as a child of its owner and shown again every time.
QMessageBox& ErrorDialogOf(TForm& owner) {
    const QString name = QStringLiteral("errorDialog");
    if (auto* kept = owner.findChild<QMessageBox*>(name, Qt::FindDirectChildrenOnly)) return *kept;
    auto* box = new TErrorDialog(QMessageBox::Critical, QStringLiteral("Error"), QString(),
                                 QMessageBox::Yes | QMessageBox::No, &owner);
    box->setObjectName(name);
    box->setTextFormat(Qt::PlainText);
    // Without an escape button of its own the box would take No for closing; a hidden one
    // tells closing apart from the answers.
    QPushButton* closed = box->addButton(QMessageBox::Cancel);
    closed->hide();
    box->setEscapeButton(closed);
    return *box;
}

QMessageBox& MessageBoxOf(TForm& owner) {
    const QString name = QStringLiteral("messageBox");
    if (auto* kept = owner.findChild<QMessageBox*>(name, Qt::FindDirectChildrenOnly)) return *kept;
    auto* box = new QMessageBox(QMessageBox::NoIcon, QString(), QString(), QMessageBox::Ok, &owner);
    box->setObjectName(name);
    box->setTextFormat(Qt::PlainText);
    return *box;
}

// Runs the box until it is answered; keys held on the owner when it opens cannot answer it.
// The button it was answered with, or none when it ended otherwise (the program ending).
int Run(TForm& owner, QMessageBox& box) {
    const TKeysHeldBack heldBack(owner.HandOverKeyboard());
    return box.exec();
}

}  // namespace

TModalResult ShowErrorDialog(TForm& owner, std::string_view text) {
    QMessageBox& box = ErrorDialogOf(owner);
    box.setText(DialogText(text));
    box.setDefaultButton(QMessageBox::Yes);  // focused, as on the first showing
    switch (Run(owner, box)) {
    case QMessageBox::Yes: return TModalResult::mrYes;
    case QMessageBox::No: return TModalResult::mrNo;
    default: return TModalResult::mrCancel;
    }
}

void ShowMessageBox(TForm& owner, std::string_view caption, std::string_view text) {
    QMessageBox& box = MessageBoxOf(owner);
    box.setWindowTitle(DialogText(caption));
    box.setText(DialogText(text));
    Run(owner, box);
}

void OpenErrorDialog(TForm& owner, std::string_view text) {
    QMessageBox& box = ErrorDialogOf(owner);
    box.setText(DialogText(text));
    box.setDefaultButton(QMessageBox::Yes);
    box.open();
}

void OpenMessageBox(TForm& owner, std::string_view caption, std::string_view text) {
    QMessageBox& box = MessageBoxOf(owner);
    box.setWindowTitle(DialogText(caption));
    box.setText(DialogText(text));
    box.open();
}

void CloseBoxes(TForm& owner) {
    for (QMessageBox* box : owner.findChildren<QMessageBox*>(QString(), Qt::FindDirectChildrenOnly)) {
        box->hide();
    }
}
