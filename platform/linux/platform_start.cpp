// Qt's start of its platform on Linux's desktops, watched so that no display fault ends in an abort.
#include "platform/linux/platform_start.h"

#include <QByteArray>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/desktop/scale.h"
#include "platform/linux/display.h"

namespace {

// A message's context as copies; a part that Qt left out stays null.
struct THeldMessage {
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

const char* Part(const QByteArray& part) { return part.isNull() ? nullptr : part.constData(); }

// A message handler is a plain function, so what it needs lies here; there is one application.
QtMessageHandler handlerBefore = nullptr;
std::vector<THeldMessage> heldMessages;
std::string failureLine;
std::string programName;

// The program ends here, in one line and with status 1, for what keeps Qt's platform from
// starting that only Qt's start tells: this runs while the application is made, inside its
// constructor, where nothing can be given back, and Qt would abort. Qt may have started: its global objects are left as they
// are, as an abort would, which also spares Wayland's teardown.
[[noreturn]] void EndStart(const std::string& fault) {
    std::fprintf(stderr, "%s: %s\n", programName.c_str(), fault.c_str());
    std::fflush(nullptr);
    std::_Exit(1);
}

// Qt ends with a fatal message while the application is made only when no platform starts; a
// fatal message's handler may not return.
void HoldBack(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) EndStart(failureLine);
    heldMessages.push_back({type, context.file, context.line, context.function, context.category, text});
}

}  // namespace

std::optional<std::string> ProblemBeforeQtStarts(int argc, char** argv) {
    if (std::optional<std::string> fault = NoDisplay(argc, argv)) return fault;
    return ScaleSettingFault();
}

void WatchQtStart(int argc, char** argv, std::string_view name) {
    programName = name;
    const TQtPlatforms platforms = QtPlatforms(argc, argv);
    failureLine = "cannot start the Qt platform \"" + platforms.list + "\" " +
                  (platforms.namedBy.empty() ? "(Qt's choice)" : "named by " + platforms.namedBy) +
                  ": Qt has no such platform plugin, or it failed to start";
    handlerBefore = qInstallMessageHandler(HoldBack);
}

void EndQtStartWatch() {
    if (const std::optional<std::string> fault = ScreenScaleFault()) EndStart(*fault);
    LeaveTriedDisplays();
    qInstallMessageHandler(handlerBefore);
    for (const THeldMessage& message : heldMessages) {
        const QMessageLogContext context(Part(message.file), message.line, Part(message.function),
                                         Part(message.category));
        handlerBefore(message.type, context, message.text);
    }
    heldMessages.clear();
}
