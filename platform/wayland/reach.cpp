// Whether the Wayland compositor can be reached, asked before Qt, whose Wayland plugin cannot
// fail quietly.
#include "platform/wayland/reach.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QByteArray>
#include <QtGlobal>
#include <array>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <utility>

namespace {

// A socket that takes the connection but never answers would hold Qt's first round trip for
// ever; a compositor that has not answered in this time is taken for one that never will.
constexpr std::chrono::seconds AnswerTime{5};
using TDeadline = std::chrono::steady_clock::time_point;

// The protocol's words are 32 bits in the machine's own order. The display is object 1; its
// request 0, sync, makes a callback (here object 2, the first id a client gives), whose event 0,
// done, is the answer. The compositor then frees the callback's id with the display's event 1,
// delete_id.
constexpr std::uint32_t DisplayObject = 1;
constexpr std::uint32_t CallbackObject = 2;
constexpr std::uint32_t DoneEvent = 0;
constexpr std::uint32_t DeleteIdEvent = 1;
// A message is a header of two words, the object's id and its size (upper half) and number
// (lower half), then its arguments; the sync and both events have one argument, and an answer of
// another size is none of them.
constexpr std::uint32_t OneArgumentBytes = 12;

enum class TAnswer { Answered, Silent, Refused, Closed, Garbled };

// Reads exactly `bytes` bytes before the deadline.
TAnswer Receive(int socket, void* into, std::size_t bytes, TDeadline deadline) {
    std::size_t got = 0;
    while (got < bytes) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd waiting{socket, POLLIN, 0};
        if (left.count() <= 0 || ::poll(&waiting, 1, static_cast<int>(left.count())) == 0) return TAnswer::Silent;
        const ssize_t read = ::recv(socket, static_cast<char*>(into) + got, bytes - got, MSG_DONTWAIT);
        if (read <= 0) return TAnswer::Closed;
        got += static_cast<std::size_t>(read);
    }
    return TAnswer::Answered;
}

// Sends a sync and reads the events that come back, one whole message at a time, until its
// callback is done; on a connection handed over to Qt also until the callback's id is freed, so
// that Qt finds the connection as new, with nothing of the sync left in it.
TAnswer AskSync(int socket, bool handedOver) {
    const std::array<std::uint32_t, 3> sync{DisplayObject, OneArgumentBytes << 16, CallbackObject};
    if (::send(socket, sync.data(), sizeof sync, MSG_NOSIGNAL) != static_cast<ssize_t>(sizeof sync)) {
        return TAnswer::Closed;
    }
    const TDeadline deadline = std::chrono::steady_clock::now() + AnswerTime;
    bool done = false;
    for (;;) {
        std::array<std::uint32_t, 2> header{};
        if (const TAnswer got = Receive(socket, header.data(), sizeof header, deadline); got != TAnswer::Answered) {
            return got;
        }
        const std::uint32_t object = header[0];
        const std::uint32_t bytes = header[1] >> 16;
        const std::uint32_t event = header[1] & 0xffff;
        if (bytes != OneArgumentBytes) return TAnswer::Garbled;
        std::uint32_t argument = 0;
        if (const TAnswer got = Receive(socket, &argument, sizeof argument, deadline); got != TAnswer::Answered) {
            return got;
        }
        if (object == CallbackObject && event == DoneEvent && !done) {
            done = true;
            if (!handedOver) return TAnswer::Answered;
        } else if (object == DisplayObject && event == DeleteIdEvent && argument == CallbackObject && done) {
            return TAnswer::Answered;
        } else {
            return TAnswer::Garbled;
        }
    }
}

TAnswer Ask(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof(address.sun_path)) return TAnswer::Refused;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0) return TAnswer::Refused;
    TAnswer answer = TAnswer::Refused;
    if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        answer = AskSync(socket, false);
    }
    ::close(socket);
    return answer;
}

// The connection handed over as a descriptor's number, as libwayland reads it, if it is an open
// socket; it stays open for Qt.
TAnswer AskHandedOver(const std::string& number) {
    int socket = -1;
    const char* end = number.data() + number.size();
    if (number.empty() || std::from_chars(number.data(), end, socket).ptr != end || socket < 0) {
        return TAnswer::Refused;
    }
    struct stat status {};
    if (::fstat(socket, &status) != 0 || !S_ISSOCK(status.st_mode)) return TAnswer::Refused;
    return AskSync(socket, true);
}

std::string Seconds() { return std::to_string(AnswerTime.count()) + " seconds"; }

// The fault an answer is, if any, and whether the compositor took the connection.
std::optional<TWaylandFault> Fault(TAnswer answer, std::string text) {
    if (answer == TAnswer::Answered) return std::nullopt;
    return TWaylandFault{std::move(text), answer != TAnswer::Refused};
}

}  // namespace

std::optional<TWaylandFault> WaylandDisplayFault() {
    if (qEnvironmentVariableIsSet("WAYLAND_SOCKET")) {
        const std::string number = qgetenv("WAYLAND_SOCKET").toStdString();
        const std::string connection = "the Wayland connection handed over as WAYLAND_SOCKET=" + number;
        const TAnswer answer = AskHandedOver(number);
        switch (answer) {
        case TAnswer::Answered: return std::nullopt;
        case TAnswer::Silent: return Fault(answer, connection + " does not answer (nothing in " + Seconds() + ")");
        case TAnswer::Refused: return Fault(answer, "cannot reach " + connection + ": no open socket has that number");
        case TAnswer::Closed: return Fault(answer, "cannot reach " + connection + ": the connection was closed");
        case TAnswer::Garbled: return Fault(answer, connection + " answers, but not as a Wayland compositor does");
        }
        return std::nullopt;
    }
    const bool named = qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
    const std::string name = named ? qgetenv("WAYLAND_DISPLAY").toStdString() : "wayland-0";
    const std::string display =
        "the Wayland display " + name + (named ? " named by WAYLAND_DISPLAY" : " (WAYLAND_DISPLAY is not set)");
    std::string path = name;
    if (!name.starts_with('/')) {
        const std::string folder = qgetenv("XDG_RUNTIME_DIR").toStdString();
        if (folder.empty()) return Fault(TAnswer::Refused, "cannot reach " + display + ": XDG_RUNTIME_DIR is not set");
        path = folder + "/" + name;
    }
    const TAnswer answer = Ask(path);
    switch (answer) {
    case TAnswer::Answered: return std::nullopt;
    case TAnswer::Silent:
        return Fault(answer, display + " does not answer at " + path + " (nothing in " + Seconds() + ")");
    case TAnswer::Refused: return Fault(answer, "cannot reach " + display + ": no compositor listens at " + path);
    case TAnswer::Closed:
        return Fault(answer, "cannot reach " + display + ": the connection at " + path + " was closed");
    case TAnswer::Garbled:
        return Fault(answer, display + " answers at " + path + ", but not as a Wayland compositor does");
    }
    return std::nullopt;
}
