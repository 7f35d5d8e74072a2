// Hiding a window at once: Qt's own platforms have no frame of it in flight that a hiding races.
#include "platform/system.h"

bool HideAfterFrame(QWidget& /*window*/, std::function<void()> /*hide*/) { return false; }

void KeepShown(QWidget& /*window*/) {}
