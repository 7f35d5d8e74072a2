// The fonts carried beside the program, added on any system.
#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>

#include "platform/qt/defaults.h"

void AddCarriedFonts(QApplication& /*application*/) {
    const QDir carried(QCoreApplication::applicationDirPath() + QStringLiteral("/../fonts"));
    for (const QString& font : carried.entryList({QStringLiteral("*.ttf")}, QDir::Files)) {
        QFontDatabase::addApplicationFont(carried.filePath(font));
    }
}
