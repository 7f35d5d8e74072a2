// The portable backend on Linux's desktops: Qt's ways alone, with the display checked before Qt
// starts, since Qt alone would abort where the display cannot be reached.
#include "platform/backend.h"
#include "platform/linux/platform_start.h"

constinit const TBackend backend{
    .problemBeforeQtStarts = ProblemBeforeQtStarts,
    .beforeQtStarts = WatchQtStart,
    .onceQtStarted = EndQtStartWatch,
};
