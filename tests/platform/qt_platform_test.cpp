// Which of Qt's platform names are its Wayland platforms: every one whose teardown, surface and
// backing store the program treats as Wayland's, whatever plugin of it Qt loaded.
#include <gtest/gtest.h>

#include "platform/desktop/qt_platform.h"

TEST(QtPlatform, WaylandByItsNamesPrefixInAnyCase) {
    const struct {
        const char* name;
        bool wayland;
    } cases[] = {
        {"wayland", true},     {"wayland-egl", true}, {"Wayland-EGL", true}, {"xcb", false},
        {"offscreen", false},  {"", false},           {"wayl", false},       {"xwayland", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsWaylandPlatform(c.name), c.wayland);
    }
}
