// Qt's start of its platform, with the backend's display check before it.
#include "platform/platform_start.h"

#include "platform/backend.h"

TPlatformStart::TPlatformStart(int argc, char** argv, std::string_view name) {
    backend.beforeQtStarts(argc, argv, name);
}

void TPlatformStart::Started() { backend.onceQtStarted(); }
