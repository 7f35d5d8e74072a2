// GoogleTest's main inside a Qt application on the X server that DISPLAY names, which the test
// starts of its own (xvfb-run), so that the window goes the way it goes on an X11 desktop.
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
