// The way pictures go to the screen on Linux's desktops.
#pragma once

#include <memory>

class QSize;
class QWidget;
class TPresenter;

// X11's shared segments where they work, else the game's own Wayland surface, else Qt's backing
// store.
std::unique_ptr<TPresenter> MakeDesktopPresenter(QWidget& window, QSize size, double ratio);
