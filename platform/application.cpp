// The application: its start, the main window, the event loop and its end.
#include "platform/application.h"

#include "platform/desktop/box_copy.h"
#include "platform/qt_string.h"
#include "platform/backend.h"

std::optional<std::string> TApplication::ProblemBeforeStart(int argc, char** argv) {
    return backend.problemBeforeQtStarts(argc, argv);
}

TApplication::TApplication(int& argc, char** argv, std::string_view name)
    : platformStart_(argc, argv, name), qtApplication_(argc, argv),
      translations_(name, QString::fromLatin1(BuiltInCatalogues)) {
    platformStart_.Started();
    QApplication::setApplicationName(ToQString(name));
    // Wayland and the desktop find the window's icon and entry by this name.
    QGuiApplication::setDesktopFileName(ToQString(name));
    backend.onceApplicationMade(qtApplication_);
    CopyMessageBoxesOnRequest(qtApplication_);
}

TApplication::~TApplication() { backend.beforeQtTeardown(status_); }

int TApplication::Run() {
    if (mainForm_) mainForm_->show();
    status_ = QApplication::exec();
    mainForm_.reset();
    if (clearReference_) clearReference_();
    return status_;
}

void TApplication::Terminate(int status) {
    QCoreApplication::exit(status);
    backend.whenEndAsked(status);
}
