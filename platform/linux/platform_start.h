// Qt's start of its platform on Linux's desktops, watched so that no display fault ends in an abort.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Before the Qt application: what keeps Qt's platform from starting, in one line, where no
// display is named or none can be reached (NoDisplay), or where a scale setting of Qt's asks for
// a pixel ratio the game cannot hold (ScaleSettingFault); none where Qt may start.
std::optional<std::string> ProblemBeforeQtStarts(int argc, char** argv);

// As the Qt application is made, until EndQtStartWatch: holds Qt's messages back, and should Qt
// fail to start its platform all the same (a platform it does not have, or one only it can
// try), ends the program with one line naming that platform, after `name`, the program's, and
// status 1, where Qt would abort and leave a core. The program ends inside the start, since the
// application is being made and nothing can be given back.
void WatchQtStart(int argc, char** argv, std::string_view name);

// Qt's platform has started: the program ends with one line and status 1 where a screen's pixel
// ratio is one the game cannot hold (ScreenScaleFault); otherwise the displays tried are
// left, the messages held back go out as they would have, and Qt's messages go out directly again.
void EndQtStartWatch();
