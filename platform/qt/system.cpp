// Qt's platform, held keys, blocked windows and the end of the program as Qt handles them on any
// system.
#include "platform/system.h"

// Qt's platform starts with Qt's own settings.
void PrepareQtPlatform() {}

// Qt marks the repeats of a held key, which the form drops where they come as releases; a
// window that a modal box blocks stays open until the box closes (Windows itself keeps such a
// window from being closed); and Qt's own teardown ends the program.
void AdaptToSystem(QApplication& /*application*/) {}

void ProgramEndRequested(int /*status*/) {}

void EndProgram(int /*status*/) {}
