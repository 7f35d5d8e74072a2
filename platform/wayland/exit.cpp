// Ending the program on Wayland without Qt's teardown of the connection, which can hang.
#include "platform/wayland/exit.h"

#include <cstdio>
#include <cstdlib>

#include "platform/desktop/qt_platform.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CIRCLE_SHOOTER_LEAK_CHECK 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define CIRCLE_SHOOTER_LEAK_CHECK 1
#endif
#ifdef CIRCLE_SHOOTER_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

void ExitOnWayland(int status) {
    if (!OnWayland()) return;
    std::fflush(nullptr);
#ifdef CIRCLE_SHOOTER_LEAK_CHECK
    // What the application still holds is reachable, so only real leaks are reported; a leak
    // ends the program with the sanitizer's status.
    __lsan_do_leak_check();
#endif
    std::_Exit(status);
}
