// Keys held down on a form, and keeping those from answering a box that opens under them.
#include "platform/desktop/held_keys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <algorithm>
#include <utility>

THeldKeys::TKey THeldKeys::KeyOf(const QKeyEvent& event) {
    return {event.nativeScanCode(), event.key()};
}

void THeldKeys::Note(const QKeyEvent& event) {
    const TKey key = KeyOf(event);
    const auto end = keys_.begin() + static_cast<std::ptrdiff_t>(count_);
    const auto found = std::find(keys_.begin(), end, key);
    if (event.type() == QEvent::KeyPress) {
        if (found == end && count_ < keys_.size()) keys_[count_++] = key;
    } else if (event.type() == QEvent::KeyRelease && !event.isAutoRepeat() && found != end) {
        std::copy(found + 1, end, found);
        --count_;
    }
}

bool THeldKeys::Holds(const QKeyEvent& event) const {
    const auto end = keys_.begin() + static_cast<std::ptrdiff_t>(count_);
    return std::find(keys_.begin(), end, KeyOf(event)) != end;
}

TKeysHeldBack::TKeysHeldBack(THeldKeys held) : held_(std::move(held)) {
    QCoreApplication::instance()->installEventFilter(this);
}

TKeysHeldBack::~TKeysHeldBack() { QCoreApplication::instance()->removeEventFilter(this); }

bool TKeysHeldBack::eventFilter(QObject* /*watched*/, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride) {
        return false;
    }
    auto& key = static_cast<QKeyEvent&>(*event);
    if (!held_.Holds(key)) return false;
    held_.Note(key);
    // Taken here, so that no shortcut (the buttons' Alt accelerators) and no widget acts on it.
    key.accept();
    return true;
}
