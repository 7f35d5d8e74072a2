// The windows in sway's window tree, and where each shows its client area.
#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QRect>
#include <vector>

// Every window in the tree, tiled or floating.
std::vector<QJsonObject> SwayWindows(const QJsonObject& tree);
// A rectangle as sway writes it.
QRect SwayRect(const QJsonValue& value);
// In layout pixels, the room sway gives a window inside its frame, which holds the window's own
// title bar when it draws one.
QRect SwayRoom(const QJsonObject& window);
