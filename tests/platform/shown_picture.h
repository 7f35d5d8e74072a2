// What the window system was last given to show for a window: its picture as the screen has it.
#pragma once

#include <QImage>
#include <QScreen>
#include <QWidget>

// In device pixels. Unlike QWidget::grab, which paints the widget afresh into a pixmap, this
// reads what was presented, so a frame that never reached the screen is not in it.
inline QImage ShownPicture(QWidget& widget) {
    return widget.screen()->grabWindow(widget.winId()).toImage();
}
