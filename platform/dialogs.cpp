// The program's two modal boxes: the error dialog with Yes and No, and the plain message box.
#include "platform/dialogs.h"

#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QWindow>
#include <utility>

#include "platform/form.h"
#include "platform/desktop/held_keys.h"
#include "platform/qt_string.h"
#include "platform/backend.h"

namespace {

QString DialogText(std::string_view text) {
    return ToQString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// A box, answered, hides and keeps its native window for its next showing. Qt answers a button
// by closing the box, which destroys that window, to be made anew at every showing, while Qt
// 6.4's Wayland plugin may still be answering its frame on a thread of its own; the program
// then crashes. So that close is taken as a hiding here. On Wayland the box hides only once Qt
// has no frame callback of it pending (hideAfterFrame in platform/backend.h), however fast it is
// shown and answered.
class TBox : public QMessageBox {
public:
    template <typename... TArguments>
    explicit TBox(TArguments&&... arguments) : QMessageBox(std::forward<TArguments>(arguments)...) {
        connect(this, &QMessageBox::buttonClicked, this, [this] { answered_ = true; });
    }

    // Opens the box without running it, shown at once even while its hiding waits.
    void Open() {
        backend.shownAgain(*this);
        open();
    }
    // Hides the box, which ends a running exec() with the result.
    void Hide() {
        if (backend.hideAfterFrame(*this, [this] { hide(); })) return;
        hide();
    }

protected:
    void showEvent(QShowEvent* event) override {
        if (windowHandle() != nullptr && windowHandle() != watched_) {
            watched_ = windowHandle();
            watched_->installEventFilter(this);
        }
        QMessageBox::showEvent(event);
    }
    // Qt's close after a button's answer, which has set the result already. A close from
    // outside takes Qt's own way (QDialog::closeEvent, then done).
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != watched_ || event->type() != QEvent::Close || !std::exchange(answered_, false)) {
            return QMessageBox::eventFilter(watched, event);
        }
        Hide();
        return true;
    }
    void done(int result) override {
        setResult(result);
        Hide();
    }

private:
    bool answered_ = false;  // by a button, which Qt follows with a close
    QPointer<QWindow> watched_;
};

// The error dialog answers Y and N, alone or with Alt, in every language, beside its buttons' own
// accelerators: a player on a Latin keyboard layout can answer Cyrillic buttons too.
class TErrorDialog final : public TBox {
public:
    using TBox::TBox;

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
TBox& ErrorDialogOf(TForm& owner) {
    const QString name = QStringLiteral("errorDialog");
    if (auto* kept = owner.findChild<TBox*>(name, Qt::FindDirectChildrenOnly)) return *kept;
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

TBox& MessageBoxOf(TForm& owner) {
    const QString name = QStringLiteral("messageBox");
    if (auto* kept = owner.findChild<TBox*>(name, Qt::FindDirectChildrenOnly)) return *kept;
    auto* box = new TBox(QMessageBox::NoIcon, QString(), QString(), QMessageBox::Ok, &owner);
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
    TBox& box = ErrorDialogOf(owner);
    box.setText(DialogText(text));
    box.setDefaultButton(QMessageBox::Yes);
    box.Open();
}

void OpenMessageBox(TForm& owner, std::string_view caption, std::string_view text) {
    TBox& box = MessageBoxOf(owner);
    box.setWindowTitle(DialogText(caption));
    box.setText(DialogText(text));
    box.Open();
}

void CloseBoxes(TForm& owner) {
    for (TBox* box : owner.findChildren<TBox*>(QString(), Qt::FindDirectChildrenOnly)) box->Hide();
}
