// Ending the program on Wayland without Qt's teardown of the connection, which can hang.
#pragma once

// Qt 6.4's Wayland plugin stops its event threads when the application object goes, and now
// and then one of them waits for good on a read that the other never finishes: the window is
// gone but the program never ends. On Wayland this ends the program at once with `status`,
// once its output is flushed and, in a sanitizer build, its leaks are checked; on any other
// platform it returns.
void ExitOnWayland(int status);
