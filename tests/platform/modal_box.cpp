// Acting on a modal message box from inside the nested event loop it runs.
#include "modal_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

void WhenBoxOpens(std::function<void(QMessageBox&)> action) {
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, [poll, action, tries = 0]() mutable {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box != nullptr && box->isVisible()) {
            poll->stop();
            poll->deleteLater();
            action(*box);
        } else if (++tries > 2000) {
            ADD_FAILURE() << "no modal box opened";
            poll->stop();
            poll->deleteLater();
        }
    });
    poll->start(5);
}
