// Qt's platform, held keys, blocked windows and the end of the program as Qt handles them on any
// system.
#include "platform/system.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>

// Qt's platform starts with Qt's own settings.
void PrepareQtPlatform() {}

// Qt marks the repeats of a held key, which the form drops where they come as releases; a
// window that a modal box blocks stays open until the box closes (Windows itself keeps such a
// window from being closed); and Qt's own teardown ends the program. The fonts in the folder
// `fonts` beside the program's (the Windows packages bring the parts of DejaVu Sans and
// WenQuanYi Micro Hei that the catalogues' texts use) draw the characters the system's fonts
// lack: Qt looks for a font of a character's script among them all.
void AdaptToSystem(QApplication& /*application*/) {
    const QDir carried(QCoreApplication::applicationDirPath() + QStringLiteral("/../fonts"));
    for (const QString& font : carried.entryList({QStringLiteral("*.ttf")}, QDir::Files)) {
        QFontDatabase::addApplicationFont(carried.filePath(font));
    }
}

void ProgramEndRequested(int /*status*/) {}

void EndProgram(int /*status*/) {}
