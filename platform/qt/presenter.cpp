// The way pictures go to the screen on any system: Qt's backing store of the window.
#include <QSize>
#include <QWidget>

#include "platform/backing_store_presenter.h"
#include "platform/qt/defaults.h"

std::unique_ptr<TPresenter> MakeBackingStorePresenter(QWidget& window, QSize /*size*/, double /*ratio*/) {
    return std::make_unique<TBackingStorePresenter>(window);
}
