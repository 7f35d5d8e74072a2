// Hiding a window on Wayland only once Qt has no frame callback of it pending.
#pragma once

#include <functional>

class QWidget;

// Qt 6.4's Wayland plugin takes each frame callback of its own windows on a thread of its own,
// which destroys the callback when it is answered, while hiding the window destroys a callback
// still pending on the main thread, with no lock between the two: a window hidden just as the
// compositor answers aborts the program or crashes its event thread. Qt holds a window's update
// request back while a callback of it is pending, so the window is hidden when one comes.
//
// Where the window is shown natively on Wayland, calls `hide` later, as the window's next update
// request arrives, or after a quarter of a second where the compositor answers nothing (a window
// it does not show), and is true; a call while one waits for the same window is dropped. False,
// and `hide` not called, elsewhere: the caller hides the window at once.
bool HideAfterFrame(QWidget& window, std::function<void()> hide);

// A window shown again while its hiding waits stays shown: the wait ends without hiding it.
void KeepShown(QWidget& window);
