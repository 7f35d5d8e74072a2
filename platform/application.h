// The application: its start, the main window, the event loop and its end.
#pragma once

#include <QApplication>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/desktop/translations.h"
#include "platform/form.h"
#include "platform/platform_start.h"

class TApplication {
public:
    // Asked before the application is made: what keeps Qt's platform from starting, in one line,
    // as far as the system can tell it then; with a problem the application is not to be made.
    static std::optional<std::string> ProblemBeforeStart(int argc, char** argv);

    // `name` is the program's name, which is also the name of its desktop entry and of its
    // catalogues; they are installed for the user's language before any window exists.
    TApplication(int& argc, char** argv, std::string_view name);
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // Creates the main window, sets `reference` to it and then raises its OnCreate.
    template <typename TFormClass>
    void CreateForm(TFormClass*& reference);

    // Shows the main window and runs the event loop until the program ends; then destroys the
    // window and clears the reference to it. Returns the program's exit status; on Wayland the
    // program ends with it when the application goes (see beforeQtTeardown in platform/backend.h).
    int Run();

    // The status the program ends with, where the program's own end, after the event loop or
    // without it, decides one of its own.
    void SetExitStatus(int status) { status_ = status; }

    // Ends the event loop once the running event handler has returned; the program then ends with
    // `status`. On a web page, whose loop never returns, the page shows the end at once.
    static void Terminate(int status = 0);

private:
    // Made first: should Qt fail to start its platform, the program ends with a clear message,
    // where Qt would abort.
    TPlatformStart platformStart_;
    QApplication qtApplication_;
    TTranslations translations_;
    std::unique_ptr<TForm> mainForm_;
    std::function<void()> clearReference_;
    int status_ = 0;  // the event loop's, once it has run
};

template <typename TFormClass>
void TApplication::CreateForm(TFormClass*& reference) {
    auto form = std::make_unique<TFormClass>();
    reference = form.get();
    clearReference_ = [&reference] { reference = nullptr; };
    mainForm_ = std::move(form);
    reference->DoCreate();
}
