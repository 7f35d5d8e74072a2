// The way pictures go to the screen on any system: Qt's backing store of the window.
#include <QSize>
#include <QWidget>

#include "platform/backing_store_presenter.h"
#include "platform/system.h"

std::unique_ptr<TPresenter> MakePresenter(QWidget& window, QSize /*size*/, double /*ratio*/) {
    return std::make_unique<TBackingStorePresenter>(window);
}
