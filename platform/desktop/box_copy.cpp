// Ctrl+C in a message box copies the box as text, as the message boxes of Windows do.
#include "platform/desktop/box_copy.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMessageBox>

namespace {

QString BoxAsText(const QMessageBox& box) {
    const QString rule = QStringLiteral("---------------------------\n");
    QString buttons;
    for (const QAbstractButton* button : box.buttons()) {
        if (button->isVisible()) buttons += QString(button->text()).remove(u'&') + QStringLiteral("   ");
    }
    return rule + box.windowTitle() + u'\n' + rule + box.text() + u'\n' + rule + buttons + u'\n' + rule;
}

// Sees the keys pressed in any box before the box does.
class TBoxCopyFilter final : public QObject {
public:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !receiver->isWidgetType()) return false;
        if (!static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) return false;
        const auto* box = qobject_cast<const QMessageBox*>(static_cast<QWidget*>(receiver)->window());
        if (box == nullptr) return false;
        QGuiApplication::clipboard()->setText(BoxAsText(*box));
        return true;
    }
};

}  // namespace

void CopyMessageBoxesOnRequest(QApplication& application) {
    static TBoxCopyFilter filter;
    application.installEventFilter(&filter);
}
