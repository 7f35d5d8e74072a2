// Qt's start of its platform, watched by the backend (TBackend's beforeQtStarts and
// onceQtStarted in platform/backend.h).
#pragma once

#include <string_view>

// Made before the Qt application, so that the backend's watch comes first.
class TPlatformStart {
public:
    TPlatformStart(int argc, char** argv, std::string_view name);
    TPlatformStart(const TPlatformStart&) = delete;
    TPlatformStart& operator=(const TPlatformStart&) = delete;

    // Qt's platform has started.
    void Started();
};
