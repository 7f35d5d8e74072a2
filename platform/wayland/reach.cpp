// Whether the Wayland compositor can be reached, asked before Qt, whose Wayland plugin cannot
// fail quietly.
#include "platform/wayland/reach.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QByteArray>
#include <QtGlobal>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstring>

namespace {

// A socket that takes the connection but never answers would hold Qt's first round trip for
// ever; a compositor that has not answered in this time is taken for one that never will.
constexpr std::chrono::seconds AnswerTime{5};

// The protocol's words are 32 bits in the machine's own order. The display is object 1; its
// request 0, sync, makes a callback (here object 2), and the compositor answers with an event.
constexpr std::uint32_t DisplayObject = 1;
constexpr std::uint32_t CallbackObject = 2;
constexpr std::uint32_t SyncMessageBytes = 12;
// Every event starts with the object's id and the message's size and number.
constexpr std::size_t EventHeaderBytes = 8;

enum class TAnswer { Answered, Silent, Refused, Closed };

// Sends a sync and waits for the first event that comes back.
TAnswer AskSync(int socket) {
    const std::array<std::uint32_t, 3> sync{DisplayObject, SyncMessageBytes << 16, CallbackObject};
    if (::send(socket, sync.data(), sizeof sync, MSG_NOSIGNAL) != static_cast<ssize_t>(sizeof sync)) {
        return TAnswer::Closed;
    }
    std::array<char, EventHeaderBytes> header{};
    std::size_t got = 0;
    const auto deadline = std::chrono::steady_clock::now() + AnswerTime;
    while (got < header.size()) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd waiting{socket, POLLIN, 0};
        if (left.count() <= 0 || ::poll(&waiting, 1, static_cast<int>(left.count())) == 0) return TAnswer::Silent;
        const ssize_t read = ::recv(socket, header.data() + got, header.size() - got, 0);
        if (read <= 0) return TAnswer::Closed;
        got += static_cast<std::size_t>(read);
    }
    return TAnswer::Answered;
}

TAnswer Ask(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof(address.sun_path)) return TAnswer::Refused;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0) return TAnswer::Refused;
    TAnswer answer = TAnswer::Refused;
    if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) answer = AskSync(socket);
    ::close(socket);
    return answer;
}

}  // namespace

std::optional<std::string> WaylandDisplayFault() {
    if (qEnvironmentVariableIsSet("WAYLAND_SOCKET")) return std::nullopt;
    const bool named = qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
    const std::string name = named ? qgetenv("WAYLAND_DISPLAY").toStdString() : "wayland-0";
    const std::string display =
        "the Wayland display " + name + (named ? " named by WAYLAND_DISPLAY" : " (WAYLAND_DISPLAY is not set)");
    std::string path = name;
    if (!name.starts_with('/')) {
        const std::string folder = qgetenv("XDG_RUNTIME_DIR").toStdString();
        if (folder.empty()) return "cannot reach " + display + ": XDG_RUNTIME_DIR is not set";
        path = folder + "/" + name;
    }
    switch (Ask(path)) {
    case TAnswer::Answered: return std::nullopt;
    case TAnswer::Silent:
        return display + " does not answer at " + path + " (nothing in " + std::to_string(AnswerTime.count()) +
               " seconds)";
    case TAnswer::Refused: return "cannot reach " + display + ": no compositor listens at " + path;
    case TAnswer::Closed: return "cannot reach " + display + ": the connection at " + path + " was closed";
    }
    return std::nullopt;
}
