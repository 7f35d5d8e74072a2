// Qt's start of its platform, watched on Linux's desktops so that no display fault ends in Qt's
// abort.
#pragma once

#include <string_view>

// Each backend defines it (platform/system.h): Linux's desktops as follows, in the portable build
// too; elsewhere Qt starts its platform unchecked, with the system's own settings.
//
// The program ends inside the start, since the application is being made and nothing can be
// given back. Made before the Qt application: first ends the program with one line and status 1 where no
// display is named or none can be reached (NoDisplay), or where a scale setting of Qt's asks
// for a pixel ratio the game cannot hold (ScaleSettingFault). Then, until Started, holds Qt's
// messages back, and should Qt fail to start its platform all the same (a platform it does not
// have, or one only it can try), ends the program with one line naming that platform and status
// 1, where Qt would abort and leave a core. Qt's platform gets the system's own settings
// (PrepareQtPlatform) before it starts.
class TPlatformStart {
public:
    TPlatformStart(int argc, char** argv, std::string_view name);
    TPlatformStart(const TPlatformStart&) = delete;
    TPlatformStart& operator=(const TPlatformStart&) = delete;

    // Qt's platform has started: the program ends with one line and status 1 where a screen's
    // pixel ratio is one the game cannot hold (ScreenScaleFault); otherwise the displays
    // tried are left, the messages held back go out as they would have, and Qt's messages go
    // out directly again.
    void Started();
};
