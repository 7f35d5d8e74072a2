// The portable ways on Qt alone, which a backend's table (platform/backend.h) takes wherever the
// system has no way of its own.
#pragma once

#include <functional>
#include <memory>

#include "platform/desktop/qt_platform.h"
#include "platform/keys.h"

class QApplication;
class QSize;
class QWidget;
class TAlarm;
class TPresenter;

// The fonts in the folder `fonts` beside the program's (the Windows packages bring the parts of
// DejaVu Sans and WenQuanYi Micro Hei that the catalogues' texts use) draw the characters the
// system's fonts lack: Qt looks for a font of a character's script among them all. Qt marks the
// repeats of a held key, which the form drops where they come as releases, and a window that a
// modal box blocks stays open until the box closes (Windows itself keeps such a window from
// being closed).
void AddCarriedFonts(QApplication& application);

// One of Qt's precise timers, started for what is left to the deadline.
std::unique_ptr<TAlarm> MakePreciseTimerAlarm(std::function<void()> expired);

// Qt's backing store of the window.
std::unique_ptr<TPresenter> MakeBackingStorePresenter(QWidget& window, QSize size, double ratio);
