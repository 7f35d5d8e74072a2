// Closing a window that a modal box blocks, on X11: the window manager's request is passed on.
#include "platform/x11/modal_close.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QWidget>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <xcb/xcb.h>

namespace {

// Asks the server for the number behind a name, which it makes if the name is new, and waits for
// the reply; the filter does this once for each name, as it is built.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

// Sees the close requests (WM_DELETE_WINDOW) before Qt does.
class TBlockedCloseFilter final : public QAbstractNativeEventFilter {
public:
    explicit TBlockedCloseFilter(xcb_connection_t* connection)
        : protocols_(Atom(connection, "WM_PROTOCOLS")),
          deleteWindow_(Atom(connection, "WM_DELETE_WINDOW")) {}

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* /*result*/) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The top bit marks an event that another client sent, as a window manager's request is:
        // 161 & 0x7F is 33, XCB_CLIENT_MESSAGE.
        if ((event->response_type & 0x7F) != XCB_CLIENT_MESSAGE) return false;
        const auto* request = static_cast<const xcb_client_message_event_t*>(message);
        // WM_PROTOCOLS messages carry other requests too, such as a ping, so the first data word
        // has to name the close.
        if (request->type != protocols_ || request->data.data32[0] != deleteWindow_) return false;
        const QWidget* box = QApplication::activeModalWidget();
        QWidget* window = QWidget::find(request->window);
        if (box == nullptr || window == nullptr || window == box) return false;  // not blocked
        window->close();  // a close from the program itself is not blocked
        // True keeps the event from Qt, which would otherwise handle the same request again.
        return true;
    }

private:
    xcb_atom_t protocols_;
    xcb_atom_t deleteWindow_;
};

}  // namespace

void CloseBlockedWindowsOnRequest(QApplication& application) {
    const auto* x11 = application.nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr) return;
    // Qt keeps just the pointer, so the filter is static and outlives this call.
    static TBlockedCloseFilter filter(x11->connection());
    application.installNativeEventFilter(&filter);
}
