// The windows in sway's window tree, and where each shows its client area.
#include "sway_tree.h"

#include <QJsonArray>

namespace {

void CollectWindows(const QJsonObject& node, std::vector<QJsonObject>& windows) {
    if (node.contains(QStringLiteral("pid"))) windows.push_back(node);
    for (const char* children : {"nodes", "floating_nodes"}) {
        for (const QJsonValue child : node.value(QLatin1String(children)).toArray()) {
            CollectWindows(child.toObject(), windows);
        }
    }
}

}  // namespace

std::vector<QJsonObject> SwayWindows(const QJsonObject& tree) {
    std::vector<QJsonObject> windows;
    CollectWindows(tree, windows);
    return windows;
}

QRect SwayRect(const QJsonValue& value) {
    const QJsonObject rect = value.toObject();
    return QRect(rect.value(QStringLiteral("x")).toInt(), rect.value(QStringLiteral("y")).toInt(),
                 rect.value(QStringLiteral("width")).toInt(), rect.value(QStringLiteral("height")).toInt());
}

// The room lies within the window's container, beside the compositor's frame.
QRect SwayRoom(const QJsonObject& window) {
    return SwayRect(window.value(QStringLiteral("window_rect")))
        .translated(SwayRect(window.value(QStringLiteral("rect"))).topLeft());
}
