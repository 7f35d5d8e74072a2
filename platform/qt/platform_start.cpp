// Qt's start of its platform left to Qt, where a program always has its display to open on, as
// on Windows.
#include "platform/platform_start.h"

#include "platform/system.h"

// Nothing to check before Qt: there is no display to name or reach, and a platform plugin that
// fails to load is a broken install, which Qt itself reports.
TPlatformStart::TPlatformStart(int /*argc*/, char** /*argv*/, std::string_view /*name*/) {
    PrepareQtPlatform();
}

void TPlatformStart::Started() {}
