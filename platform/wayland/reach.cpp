// Whether the Wayland compositor can be reached, asked before Qt, whose Wayland plugin cannot
// fail quietly.
#include "platform/wayland/reach.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QByteArray>
#include <QtGlobal>
#include <cstring>

namespace {

// The probe is a bare connect, closed at once with nothing sent. A socket file that a dead
// compositor left behind refuses it, so the file being there is not enough.
bool Listening(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path must fit with its closing zero: in the 108 bytes that Linux gives sun_path, 107
    // characters fit and 108 are refused.
    if (path.size() >= sizeof(address.sun_path)) return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0) return false;
    const bool connected = ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(socket);
    return connected;
}

}  // namespace

std::optional<std::string> WaylandDisplayFault() {
    if (qEnvironmentVariableIsSet("WAYLAND_SOCKET")) return std::nullopt;
    const bool named = qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
    const std::string name = named ? qgetenv("WAYLAND_DISPLAY").toStdString() : "wayland-0";
    const std::string display =
        "the Wayland display " + name + (named ? " named by WAYLAND_DISPLAY" : " (WAYLAND_DISPLAY is not set)");
    std::string path = name;
    // With XDG_RUNTIME_DIR at /run/user/1000, the name wayland-1 becomes /run/user/1000/wayland-1;
    // a name that starts with a slash is used as it stands and needs no folder.
    if (!name.starts_with('/')) {
        const std::string folder = qgetenv("XDG_RUNTIME_DIR").toStdString();
        if (folder.empty()) return "cannot reach " + display + ": XDG_RUNTIME_DIR is not set";
        path = folder + "/" + name;
    }
    if (Listening(path)) return std::nullopt;
    return "cannot reach " + display + ": no compositor listens at " + path;
}
