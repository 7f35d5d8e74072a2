// Whether an X display can be reached, asked before Qt, which aborts when it cannot.
#include "platform/x11/reach.h"

#include <xcb/xcb.h>

namespace {
xcb_connection_t* heldConnection = nullptr;
}  // namespace

std::optional<std::string> XDisplayFault(const std::string& name, const std::string& namedBy) {
    if (name.empty()) return "no X display is named (" + namedBy + " is not set)";
    xcb_connection_t* connection = xcb_connect(name.c_str(), nullptr);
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
