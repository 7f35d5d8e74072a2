// Whether an X display can be reached, asked before Qt, which aborts when it cannot.
#include "platform/x11/reach.h"

#include <xcb/xcb.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace {

// A server that takes the connection but never answers it would hold xcb_connect for ever;
// one that has not answered in this time is taken for one that never will.
constexpr std::chrono::seconds AnswerTime{5};

xcb_connection_t* heldConnection = nullptr;

// One connection made on a thread of its own, which may outlive the wait for it: a connection
// that comes after the wait was given up is closed by that thread.
struct TConnecting {
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    bool givenUp = false;
    xcb_connection_t* connection = nullptr;
};

// The connection, or null when the server did not answer in time.
xcb_connection_t* ConnectInTime(const std::string& name) {
    auto connecting = std::make_shared<TConnecting>();
    std::thread([connecting, name] {
        xcb_connection_t* connection = xcb_connect(name.c_str(), nullptr);
        const std::lock_guard lock(connecting->mutex);
        if (connecting->givenUp) {
            xcb_disconnect(connection);
            return;
        }
        connecting->connection = connection;
        connecting->finished = true;
        connecting->done.notify_one();
    }).detach();
    std::unique_lock lock(connecting->mutex);
    if (connecting->done.wait_for(lock, AnswerTime, [&] { return connecting->finished; })) {
        return connecting->connection;
    }
    connecting->givenUp = true;
    return nullptr;
}

}  // namespace

std::optional<std::string> XDisplayFault(const std::string& name, const std::string& namedBy) {
    if (name.empty()) return "no X display is named (" + namedBy + " is not set)";
    xcb_connection_t* connection = ConnectInTime(name);
    if (connection == nullptr) {
        return "the X display " + name + " named by " + namedBy + " does not answer (nothing in " +
               std::to_string(AnswerTime.count()) + " seconds)";
    }
    if (xcb_connection_has_error(connection) != 0) {
        xcb_disconnect(connection);
        return "cannot reach the X display " + name + " named by " + namedBy;
    }
    LeaveXDisplay();
    heldConnection = connection;
    return std::nullopt;
}

void LeaveXDisplay() {
    if (heldConnection != nullptr) xcb_disconnect(heldConnection);
    heldConnection = nullptr;
}
