// Closing a window that a modal box blocks, on X11: the window manager's request is passed on.
#pragma once

class QApplication;

// Qt drops the window manager's close request for a window that a modal box blocks, so the
// program could not be ended from its main window while the report or the help box is open.
// Passes such a request on to the window as a close; on any other platform it does nothing.
void CloseBlockedWindowsOnRequest(QApplication& application);
