// Qt's start of its platform on Windows, where a program always has the desktop to open on.
#include "platform/desktop/platform_start.h"

// Nothing to check before Qt: there is no display to name or reach, and a platform plugin that
// fails to load is a broken install, which Qt itself reports in a box of its own.
TPlatformStart::TPlatformStart(int /*argc*/, char** /*argv*/, std::string_view /*name*/) {}

void TPlatformStart::Started() {}
