// Ctrl+C in a message box copies the box as text, as the message boxes of Windows do.
#pragma once

class QApplication;

// Qt's message boxes copy themselves only on Windows; this gives the program's boxes the same on
// every platform: the caption, the text and the buttons, set off by dashed lines, go to the
// clipboard, where a player can take a report from.
void CopyMessageBoxesOnRequest(QApplication& application);
