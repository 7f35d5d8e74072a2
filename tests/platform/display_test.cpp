// Which command lines and environments name a display to open the window on, which platforms Qt
// tries with them, and whether the Wayland display they name can be reached and answers.
#include <gtest/gtest.h>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QByteArray>
#include <QTemporaryDir>
#include <array>
#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/linux/display.h"
#include "scoped_environment.h"

namespace {

// Table-driven checks build a command line and an environment for each case, then ask
// DisplayNamed, QtPlatforms or DisplayFault about the pair. The environment belongs to the whole
// process, so a case sets it before the call and holds the TScopedEnvironment until its
// expectations are done. The reach tests also need something to connect to: a fixture thread
// serves two Unix sockets, and the last test plays the compositor on one end of a socket pair.
// Both speak just enough of the Wayland wire protocol, through AnswerSync, to complete one sync.
const char* const displayVariables[] = {"QT_QPA_PLATFORM", "DISPLAY",         "WAYLAND_DISPLAY",
                                        "WAYLAND_SOCKET",  "XDG_SESSION_TYPE", "XDG_RUNTIME_DIR"};

// A command line of the program with these arguments after its name.
class TCommandLine {
public:
    // The words are all in place before a pointer is taken. Growing words_ afterwards could move
    // the strings and leave argv_ dangling, and short strings keep their characters inside the
    // object itself. A copy of this object would still point into the words of the first one.
    explicit TCommandLine(const std::vector<std::string>& arguments) : words_{"circle-shooter"} {
        words_.insert(words_.end(), arguments.begin(), arguments.end());
        for (std::string& word : words_) argv_.push_back(word.data());
        // Ends the array with a null pointer as main's argv does. Argc counts words_, so the
        // terminator stays out of it: {"-platform", "wayland"} gives an Argc of 3 and four entries
        // in argv_.
        argv_.push_back(nullptr);
    }
    int Argc() const { return static_cast<int>(words_.size()); }
    char** Argv() { return argv_.data(); }

private:
    std::vector<std::string> words_;
    std::vector<char*> argv_;
};

struct TDisplayCase {
    const char* what;
    std::map<std::string, std::string> environment;
    std::vector<std::string> arguments;  // after the program's name
    // The answer expected from DisplayNamed: whether anything names a display, not whether that
    // display exists.
    bool named;
};

// A name needs a value to count: an empty DISPLAY is the same as none, and -platform or -display
// as the last word names nothing. Both options are accepted with one dash or two.
TEST(DisplayNamed, ByTheEnvironmentOrQtsOptions) {
    const TDisplayCase cases[] = {
        {"nothing", {}, {}, false},
        {"an empty DISPLAY", {{"DISPLAY", ""}}, {}, false},
        {"an X display", {{"DISPLAY", ":0"}}, {}, true},
        {"a Wayland display", {{"WAYLAND_DISPLAY", "wayland-0"}}, {}, true},
        {"a Wayland socket", {{"WAYLAND_SOCKET", "5"}}, {}, true},
        {"a Qt platform", {{"QT_QPA_PLATFORM", "offscreen"}}, {}, true},
        {"-platform", {}, {"-platform", "offscreen"}, true},
        {"--platform", {}, {"--platform", "offscreen"}, true},
        {"-platform without its value", {}, {"-platform"}, false},
        {"-display", {}, {"-display", ":41"}, true},
        {"--display", {}, {"--display", ":41"}, true},
        {"-display without its value", {}, {"-display"}, false},
        {"another option", {}, {"--version"}, false},
    };
    for (const TDisplayCase& c : cases) {
        SCOPED_TRACE(c.what);
        const TScopedEnvironment environment(displayVariables, c.environment);
        TCommandLine commandLine(c.arguments);
        EXPECT_EQ(DisplayNamed(commandLine.Argc(), commandLine.Argv()), c.named);
    }
}

struct TPlatformsCase {
    const char* what;
    std::map<std::string, std::string> environment;
    std::vector<std::string> arguments;
    std::vector<std::string> names;
    // Which option or variable chose the list; empty when neither did and the names follow from
    // the session.
    std::string namedBy;
};

// The list is split at semicolons, loses what follows a colon, is lowercased and drops empty
// entries: "Wayland:a=b;;XCB" becomes wayland, xcb. A list of just ";" leaves no names, yet
// namedBy still tells that the option was used, so there is no falling back to the session's
// platforms. Of several options the last one wins.
TEST(QtPlatforms, TheOptionBeforeTheVariableBeforeTheSession) {
    const TPlatformsCase cases[] = {
        {"nothing", {}, {}, {"xcb"}, ""},
        {"an X display", {{"DISPLAY", ":0"}}, {}, {"xcb"}, ""},
        {"a Wayland display", {{"WAYLAND_DISPLAY", "wayland-1"}}, {}, {"wayland", "xcb"}, ""},
        {"a Wayland session", {{"XDG_SESSION_TYPE", "wayland"}}, {}, {"wayland", "xcb"}, ""},
        {"an X11 session", {{"XDG_SESSION_TYPE", "x11"}}, {}, {"xcb"}, ""},
        {"the variable", {{"QT_QPA_PLATFORM", "xcb"}, {"WAYLAND_DISPLAY", "wayland-1"}}, {}, {"xcb"},
         "QT_QPA_PLATFORM"},
        {"the option", {{"QT_QPA_PLATFORM", "xcb"}}, {"-platform", "offscreen"}, {"offscreen"}, "-platform"},
        {"the last option", {}, {"--platform", "xcb", "-platform", "vnc"}, {"vnc"}, "-platform"},
        {"a list with arguments, in any case", {{"QT_QPA_PLATFORM", "Wayland:a=b;;XCB"}}, {},
         {"wayland", "xcb"}, "QT_QPA_PLATFORM"},
        {"an empty list", {}, {"-platform", ";"}, {}, "-platform"},
    };
    for (const TPlatformsCase& c : cases) {
        SCOPED_TRACE(c.what);
        const TScopedEnvironment environment(displayVariables, c.environment);
        TCommandLine commandLine(c.arguments);
        const TQtPlatforms platforms = QtPlatforms(commandLine.Argc(), commandLine.Argv());
        EXPECT_EQ(platforms.names, c.names);
        EXPECT_EQ(platforms.namedBy, c.namedBy);
    }
}

// Reads the sync request (the display's request 0) and answers as a compositor does: its
// callback's done event, then the display's delete_id event that frees the callback's id. False
// when no sync came.
bool AnswerSync(int client) {
    // Three 32-bit words: the object addressed, the message size in the upper half and request
    // number in the lower half of the second, and the id for the new callback.
    std::array<std::uint32_t, 3> request{};
    // A stream may deliver the request in pieces, so MSG_WAITALL waits for all 12 bytes. Fewer
    // means that the peer closed, a receive timeout ran out or an error occurred.
    if (recv(client, request.data(), sizeof request, MSG_WAITALL) != static_cast<ssize_t>(sizeof request)) return false;
    // Object 1 is the display itself. The mask leaves the request number and drops the size, which
    // is not checked.
    if (request[0] != 1 || (request[1] & 0xffff) != 0) return false;
    // Two events of 12 bytes each, sent together. For a callback id of 2 the words are 2,
    // 0x000C0000, 0 for done and 1, 0x000C0001, 2 for delete_id.
    const std::array<std::uint32_t, 6> answer{request[2], 12u << 16, 0, 1, (12u << 16) | 1, request[2]};
    // Without MSG_NOSIGNAL, a peer that has already gone would raise SIGPIPE and end the whole
    // test program instead of making this return false.
    return send(client, answer.data(), sizeof answer, MSG_NOSIGNAL) == static_cast<ssize_t>(sizeof answer);
}

// A runtime folder of its own in which a compositor answers as wayland-live: each connection
// gets its sync answered. And wayland-closing, which takes a connection and closes it at once.
class WaylandReach : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        live_ = Listen("wayland-live");
        closing_ = Listen("wayland-closing");
        ASSERT_GE(live_, 0);
        ASSERT_GE(closing_, 0);
        // Started last, because Serve reads both descriptors without a lock. The sockets already
        // listen by now, so a client can connect even before the thread first runs.
        compositor_ = std::thread([this] { Serve(); });
    }
    void TearDown() override {
        // Ends the waits in accept, and with them the compositor's thread.
        for (int listener : {live_, closing_}) {
            // Shutting a listener down makes poll report POLLHUP, which Serve takes as its sign to
            // return. The descriptors are closed only after the join, so the thread cannot poll a
            // number that has been closed or reused.
            if (listener >= 0) shutdown(listener, SHUT_RDWR);
        }
        // TearDown runs even when an assertion stopped SetUp, in which case no thread was started
        // and a listener may still be -1.
        if (compositor_.joinable()) compositor_.join();
        for (int listener : {live_, closing_}) {
            if (listener >= 0) close(listener);
        }
    }
    std::string Folder() const { return folder_.path().toStdString(); }

private:
    // Returns a listening socket under that name in the runtime folder, or -1 when any step fails,
    // which SetUp turns into a failed assertion.
    int Listen(const char* name) const {
        const std::string path = folder_.filePath(QString::fromLatin1(name)).toStdString();
        const int listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The length must stay below the size of sun_path, because the copy below also takes the
        // terminating zero.
        if (listener < 0 || path.size() >= sizeof(address.sun_path)) return -1;
        std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
        if (bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) return -1;
        if (listen(listener, 4) != 0) return -1;
        return listener;
    }
    // Serves one client at a time, on the fixture's thread. AnswerSync blocks, so a client that
    // connects and sends nothing holds up the others until it closes.
    void Serve() const {
        for (;;) {
            pollfd listeners[] = {{live_, POLLIN, 0}, {closing_, POLLIN, 0}};
            if (poll(listeners, 2, -1) < 0) return;
            // Looked at before any accept: a hang-up on either listener ends the loop for both.
            if ((listeners[0].revents | listeners[1].revents) & (POLLHUP | POLLERR | POLLNVAL)) return;
            for (const pollfd& listener : listeners) {
                if (!(listener.revents & POLLIN)) continue;
                const int client = accept4(listener.fd, nullptr, nullptr, SOCK_CLOEXEC);
                if (client < 0) return;
                // A client of wayland-closing skips this and is closed with nothing read or sent.
                if (listener.fd == live_) AnswerSync(client);
                close(client);
            }
        }
    }

    QTemporaryDir folder_;
    int live_ = -1;
    int closing_ = -1;
    std::thread compositor_;
};

struct TReachCase {
    const char* what;
    std::map<std::string, std::string> environment;  // "$" in a value stands for the runtime folder
    std::vector<std::string> arguments;
    // The end of the expected message, with "$" standing for the runtime folder here too.
    std::string fault;  // empty: none
};

// The platforms are tried in order, and a fault is reported when none can work; "neither" shows
// the reasons joined by a semicolon. Offscreen, which is not checked, is enough for no fault. In
// the last case DISPLAY is unset, so trying xcb would have added its own reason at the end; the
// message ending with the closed connection shows that the search stopped there.
TEST_F(WaylandReach, AWindowCanOpenWhenOnePlatformsDisplayListens) {
    const TReachCase cases[] = {
        {"the display named", {{"WAYLAND_DISPLAY", "wayland-live"}, {"XDG_RUNTIME_DIR", "$"}}, {}, ""},
        {"the default display", {{"XDG_RUNTIME_DIR", "$"}}, {"-platform", "wayland"}, "$/wayland-0"},
        {"a display named by its path", {{"WAYLAND_DISPLAY", "$/wayland-live"}}, {"-platform", "wayland"}, ""},
        {"a handed-over connection that is no number", {{"WAYLAND_SOCKET", "nine"}}, {"-platform", "wayland-egl"},
         "WAYLAND_SOCKET=nine: no open socket has that number"},
        {"a handed-over connection that is no open socket", {{"WAYLAND_SOCKET", "999999"}}, {"-platform", "wayland"},
         "WAYLAND_SOCKET=999999: no open socket has that number"},
        {"no runtime folder", {{"WAYLAND_DISPLAY", "wayland-live"}}, {"-platform", "wayland"},
         "XDG_RUNTIME_DIR is not set"},
        {"no compositor, then a platform only Qt can try",
         {{"WAYLAND_DISPLAY", "wayland-dead"}, {"XDG_RUNTIME_DIR", "$"}}, {"-platform", "wayland;offscreen"}, ""},
        {"the compositor after a missing X display",
         {{"WAYLAND_DISPLAY", "wayland-live"}, {"XDG_RUNTIME_DIR", "$"}}, {"-platform", "xcb;wayland"}, ""},
        {"neither", {{"WAYLAND_DISPLAY", "wayland-dead"}, {"XDG_RUNTIME_DIR", "$"}}, {},
         "$/wayland-dead; no X display is named (DISPLAY is not set)"},
        {"a socket that closes the connection at once",
         {{"WAYLAND_DISPLAY", "wayland-closing"}, {"XDG_RUNTIME_DIR", "$"}}, {"-platform", "wayland"},
         "the connection at $/wayland-closing was closed"},
        {"a socket that takes the connection holds Qt there: the X display after it is not tried",
         {{"WAYLAND_DISPLAY", "wayland-closing"}, {"XDG_RUNTIME_DIR", "$"}}, {"-platform", "wayland;xcb"},
         "cannot reach the Wayland display wayland-closing named by WAYLAND_DISPLAY: the connection at "
         "$/wayland-closing was closed"},
    };
    for (const TReachCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::map<std::string, std::string> set;
        // The pair is taken by copy, so putting in the folder changes this value and leaves the
        // constant table alone.
        for (auto [variable, value] : c.environment) {
            if (value.starts_with('$')) value.replace(0, 1, Folder());
            set[variable] = value;
        }
        const TScopedEnvironment environment(displayVariables, set);
        TCommandLine commandLine(c.arguments);
        const std::optional<std::string> fault = DisplayFault(commandLine.Argc(), commandLine.Argv());
        if (c.fault.empty()) {
            EXPECT_EQ(fault, std::nullopt) << fault.value_or("");
            continue;
        }
        std::string expected = c.fault;
        if (const std::size_t folder = expected.find('$'); folder != std::string::npos) {
            expected.replace(folder, 1, Folder());
        }
        ASSERT_TRUE(fault.has_value());
        // Just the end is compared, which leaves the wording before it free, except where a case
        // spells out more of the message.
        EXPECT_TRUE(fault->ends_with(expected)) << *fault;
    }
}

// A connection handed over (WAYLAND_SOCKET) is asked too, and left to Qt as it was: the check
// reads the compositor's answer to its sync, and nothing that comes after it.
TEST(WaylandHandedOver, IsAnsweredAndLeftWithNothingOfTheCheckInIt) {
    int ends[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
    // A check that sends nothing leaves the compositor waiting for at most this long.
    const timeval patience{10, 0};
    // When the time runs out, AnswerSync gets a short read and returns false, so the thread
    // finishes and the join below cannot hang.
    ASSERT_EQ(setsockopt(ends[1], SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience), 0);
    const std::array<char, 4> next{'n', 'e', 'x', 't'};
    // A thread of its own, since DisplayFault waits for the answer on the thread that calls it.
    // "next" follows the 24 bytes of the answer in the same stream, so a check that reads further
    // than its answer would swallow some of it.
    std::thread compositor([&] {
        if (AnswerSync(ends[1])) send(ends[1], next.data(), next.size(), MSG_NOSIGNAL);
    });
    const TScopedEnvironment environment(displayVariables, {{"WAYLAND_SOCKET", std::to_string(ends[0])}});
    TCommandLine commandLine({"-platform", "wayland"});
    const std::optional<std::string> fault = DisplayFault(commandLine.Argc(), commandLine.Argv());
    // Joined before the socket is read: "next" has then been sent, and the read below need not
    // wait for it.
    compositor.join();
    EXPECT_EQ(fault, std::nullopt) << fault.value_or("");
    // Room for more than the four bytes expected, so an unread rest of the answer shows up as a
    // wrong count. A delete_id event left behind would make 16 bytes waiting, and the read would
    // return 8.
    std::array<char, 8> left{};
    // This also needs the check to have left the descriptor open, as Qt would go on to use it.
    EXPECT_EQ(recv(ends[0], left.data(), left.size(), MSG_DONTWAIT), static_cast<ssize_t>(next.size()));
    EXPECT_EQ(std::string(left.data(), next.size()), "next");
    close(ends[0]);
    close(ends[1]);
}

}  // namespace
