// Keys held down on a form, and keeping those from answering a box that opens under them.
#pragma once

#include <QObject>
#include <array>
#include <cstddef>

class QKeyEvent;

// The keys that are down, each known by its place on the keyboard (where the platform tells it)
// together with Qt's key: two keys that share a place are still told apart, as under virtual
// keyboards whose keymaps give every new key the same code.
class THeldKeys {
public:
    // A press, first or repeated, holds the key; a release that is not part of a repeat lets go.
    void Note(const QKeyEvent& event);
    bool Holds(const QKeyEvent& event) const;

private:
    struct TKey {
        quint32 place;  // the native scan code; 0 where the platform has none
        int key;
        bool operator==(const TKey& other) const {
            return place == other.place && key == other.key;
        }
    };
    static TKey KeyOf(const QKeyEvent& event);

    // A fixed store, so that a key press in play allocates nothing; a key beyond it is not held.
    std::array<TKey, 16> keys_{};
    std::size_t count_ = 0;
};

// While it lives, keys that were held when it was made reach no window of the program: neither
// their repeats nor their releases, so a key held in play never answers a box. Once let go, a
// key is an ordinary key again, and one pressed afresh works as usual.
class TKeysHeldBack final : public QObject {
public:
    explicit TKeysHeldBack(THeldKeys held);
    ~TKeysHeldBack() override;
    TKeysHeldBack(const TKeysHeldBack&) = delete;
    TKeysHeldBack& operator=(const TKeysHeldBack&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    THeldKeys held_;
};
