// The way pictures go to the screen on Linux's desktops: X11's shared segments where they work,
// else the game's own Wayland surface, else Qt's backing store.
#include <QSize>
#include <QWidget>

#include "platform/backing_store_presenter.h"
#include "platform/linux/presenter.h"
#include "platform/wayland/presenter.h"
#include "platform/x11/presenter.h"

std::unique_ptr<TPresenter> MakeDesktopPresenter(QWidget& window, QSize size, double ratio) {
    if (auto x11 = TX11Presenter::ForWindow(window, size, ratio)) return x11;
    if (auto wayland = TWaylandPresenter::ForWindow(window, size, ratio)) return wayland;
    return std::make_unique<TBackingStorePresenter>(window);
}
