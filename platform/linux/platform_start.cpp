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

// Qt ends with a fatal message while the application is made only when no platform starts.
void HoldBack(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        std::fputs(failureLine.c_str(), stderr);
        std::_Exit(1);
    }
    heldMessages.push_back({type, context.file, context.line, context.function, context.category, text});
}

}  // namespace

void WatchQtStart(int argc, char** argv, std::string_view name) {
    RequireDisplay(argc, argv, name);
    RequireHeldScaleSettings(name);
    programName = name;
    const TQtPlatforms platforms = QtPlatforms(argc, argv);
    failureLine = std::string(name) + ": cannot start the Qt platform \"" + platforms.list + "\" " +
                  (platforms.namedBy.empty() ? "(Qt's choice)" : "named by " + platforms.namedBy) +
                  ": Qt has no such platform plugin, or it failed to start\n";
    handlerBefore = qInstallMessageHandler(HoldBack);
}

void EndQtStartWatch() {
    RequireHeldScreenScale(programName);
    LeaveTriedDisplays();
    qInstallMessageHandler(handlerBefore);
    for (const THeldMessage& message : heldMessages) {
        const QMessageLogContext context(Part(message.file), message.line, Part(message.function),
                                         Part(message.category));
        handlerBefore(message.type, context, message.text);
    }
    heldMessages.clear();
}
