// Qt's start of its platform, watched by the backend.
#include "platform/platform_start.h"

#include "platform/backend.h"

TPlatformStart::TPlatformStart(int argc, char** argv, std::string_view name) {
    backend.beforeQtStarts(argc, argv, name);
}

void TPlatformStart::Started() { backend.onceQtStarted(); }
