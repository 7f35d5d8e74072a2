// The built game started where no window can open: no display named, one that cannot be reached,
// a server that takes the connection and never answers as one, or a platform Qt does not have. Each ends in one line naming what failed and status 1, never in
// Qt's abort. And a display that only Qt's own options name is the one the game opens on.
#include <gtest/gtest.h>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "outside_program.h"
#include "x_session.h"

namespace {

// The system's environment with no display named in it and a runtime folder of its own, empty.
QProcessEnvironment NoDisplayEnvironment(const QTemporaryDir& runtimeFolder) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* variable :
         {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"}) {
        environment.remove(QString::fromLatin1(variable));
    }
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder.path());
    return environment;
}

// A socket that takes connections and never says a word, at a path or, where `path` starts with
// '@', under an abstract name (which an X client tries before the path of the same name).
class TSilentSocket {
public:
    explicit TSilentSocket(const std::string& path) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (path.size() >= sizeof(address.sun_path)) return;
        std::memcpy(address.sun_path, path.c_str(), path.size());
        if (path.starts_with('@')) address.sun_path[0] = '\0';
        const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size());
        const int listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (bind(listener, reinterpret_cast<const sockaddr*>(&address), length) == 0 && listen(listener, 8) == 0) {
            listener_ = listener;
        } else if (listener >= 0) {
            close(listener);
        }
    }
    ~TSilentSocket() {
        if (listener_ >= 0) close(listener_);
    }
    TSilentSocket(const TSilentSocket&) = delete;
    TSilentSocket& operator=(const TSilentSocket&) = delete;
    bool Listening() const { return listener_ >= 0; }

private:
    int listener_ = -1;
};

// Whether a compositor's connection is closed after its few bytes or held open in silence.
enum class TAfterwards { StaysSilent, Closes };

// A compositor at `path` that reads each client's first request and answers it with these bytes
// alone: the start of an event, or what is no event.
class TFewBytesCompositor {
public:
    TFewBytesCompositor(const std::string& path, std::vector<std::uint32_t> words, TAfterwards afterwards)
        : words_(std::move(words)), afterwards_(afterwards) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (path.size() >= sizeof(address.sun_path)) return;
        std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
        const int listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || listen(listener, 8) != 0) {
            close(listener);
            return;
        }
        listener_ = listener;
        serving_ = std::thread([this] { Serve(); });
    }
    ~TFewBytesCompositor() {
        if (listener_ < 0) return;
        shutdown(listener_, SHUT_RDWR);  // ends the wait for the next client
        serving_.join();
        close(listener_);
        for (const int client : held_) close(client);
    }
    TFewBytesCompositor(const TFewBytesCompositor&) = delete;
    TFewBytesCompositor& operator=(const TFewBytesCompositor&) = delete;
    bool Listening() const { return listener_ >= 0; }

private:
    void Serve() {
        for (;;) {
            pollfd waiting{listener_, POLLIN, 0};
            if (poll(&waiting, 1, -1) < 0 || (waiting.revents & (POLLHUP | POLLERR | POLLNVAL))) return;
            const int client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0) return;
            std::array<std::uint32_t, 3> request{};
            recv(client, request.data(), sizeof request, MSG_WAITALL);
            send(client, words_.data(), words_.size() * sizeof(std::uint32_t), MSG_NOSIGNAL);
            if (afterwards_ == TAfterwards::Closes) {
                close(client);
            } else {
                held_.push_back(client);
            }
        }
    }

    std::vector<std::uint32_t> words_;
    TAfterwards afterwards_;
    int listener_ = -1;
    std::vector<int> held_;
    std::thread serving_;
};

// The first 8 bytes of the answer a sync waits for, the header of its callback's done event
// (object 2, size 12, event 0), without the event's argument.
const std::vector<std::uint32_t> doneHeaderAlone{2, 12u << 16};
// 8 bytes that are no event of the protocol: "Hello, W" (a size of 0x5720).
const std::vector<std::uint32_t> notAnEvent{0x6c6c6548, 0x57202c6f};

struct TFaultCase {
    const char* what;
    QStringList environment;  // NAME=value
    QStringList arguments;
    QString line;  // a regular expression for the one line on standard error, without its end
};

TEST(DisplayFaults, EachEndsInOneLineNamingWhatFailedAndStatus1) {
    QTemporaryDir runtimeFolder;
    ASSERT_TRUE(runtimeFolder.isValid());
    const QString unused = UnusedXDisplay();
    // An X server and a compositor that take the game's connection and never answer it.
    // On a number of its own, ten times the unused one's, so that the case of no server keeps
    // finding none.
    const QString silentX = unused + QStringLiteral("0");
    const TSilentSocket silentServer("@/tmp/.X11-unix/X" + silentX.mid(1).toStdString());
    ASSERT_TRUE(silentServer.Listening());
    const TSilentSocket silentCompositor(runtimeFolder.filePath(QStringLiteral("wayland-silent")).toStdString());
    ASSERT_TRUE(silentCompositor.Listening());
    const TFewBytesCompositor halfSilent(runtimeFolder.filePath(QStringLiteral("wayland-half")).toStdString(),
                                         doneHeaderAlone, TAfterwards::StaysSilent);
    const TFewBytesCompositor halfClosing(runtimeFolder.filePath(QStringLiteral("wayland-half-closing")).toStdString(),
                                          doneHeaderAlone, TAfterwards::Closes);
    const TFewBytesCompositor garbling(runtimeFolder.filePath(QStringLiteral("wayland-garbled")).toStdString(),
                                       notAnEvent, TAfterwards::StaysSilent);
    ASSERT_TRUE(halfSilent.Listening() && halfClosing.Listening() && garbling.Listening());
    // A connection handed over that never answers: the game inherits one end, the test keeps the other.
    int handedOver[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, handedOver), 0);
    const QString handedOverNumber = QString::number(handedOver[0]);
    const auto runtimePath = [&runtimeFolder](const char* name) {
        return QRegularExpression::escape(runtimeFolder.filePath(QString::fromLatin1(name)));
    };
    const QString silence = QStringLiteral(" \\(nothing in 5 seconds\\)");
    const QString noX = QStringLiteral("no X display is named \\(DISPLAY is not set\\)");
    const QString unknown = QStringLiteral(": Qt has no such platform plugin, or it failed to start");
    const TFaultCase cases[] = {
        {"nothing named", {}, {},
         QStringLiteral("no display found; start the game in a desktop session, or set DISPLAY to an X "
                        "server \\(for example DISPLAY=:0\\)")},
        {"DISPLAY with no server", {QStringLiteral("DISPLAY=") + unused}, {},
         QStringLiteral("cannot reach the X display %1 named by DISPLAY").arg(unused)},
        {"-display with no server", {}, {QStringLiteral("-display"), unused},
         QStringLiteral("cannot reach the X display %1 named by -display").arg(unused)},
        {"--display with no server, DISPLAY set too",
         {QStringLiteral("DISPLAY=:0")}, {QStringLiteral("--display"), unused},
         QStringLiteral("cannot reach the X display %1 named by -display").arg(unused)},
        {"WAYLAND_DISPLAY with no compositor", {QStringLiteral("WAYLAND_DISPLAY=wayland-dead")}, {},
         QStringLiteral("cannot reach the Wayland display wayland-dead named by WAYLAND_DISPLAY: no "
                        "compositor listens at %1/wayland-dead; %2")
             .arg(QRegularExpression::escape(runtimeFolder.path()), noX)},
        {"-platform wayland with no compositor", {}, {QStringLiteral("-platform"), QStringLiteral("wayland")},
         QStringLiteral("cannot reach the Wayland display wayland-0 \\(WAYLAND_DISPLAY is not set\\): no "
                        "compositor listens at %1/wayland-0")
             .arg(QRegularExpression::escape(runtimeFolder.path()))},
        {"DISPLAY with a server that never answers", {QStringLiteral("DISPLAY=") + silentX}, {},
         QStringLiteral("the X display %1 named by DISPLAY does not answer").arg(silentX) + silence},
        {"WAYLAND_DISPLAY with a compositor that never answers",
         {QStringLiteral("WAYLAND_DISPLAY=wayland-silent"), QStringLiteral("QT_QPA_PLATFORM=wayland")}, {},
         QStringLiteral("the Wayland display wayland-silent named by WAYLAND_DISPLAY does not answer at "
                        "%1/wayland-silent")
                 .arg(QRegularExpression::escape(runtimeFolder.path())) +
             silence},
        {"WAYLAND_DISPLAY with a compositor that sends 8 bytes and falls silent",
         {QStringLiteral("WAYLAND_DISPLAY=wayland-half"), QStringLiteral("QT_QPA_PLATFORM=wayland")}, {},
         QStringLiteral("the Wayland display wayland-half named by WAYLAND_DISPLAY does not answer at %1")
                 .arg(runtimePath("wayland-half")) +
             silence},
        {"WAYLAND_DISPLAY with a compositor that sends 8 bytes and closes",
         {QStringLiteral("WAYLAND_DISPLAY=wayland-half-closing")}, {},
         QStringLiteral("cannot reach the Wayland display wayland-half-closing named by WAYLAND_DISPLAY: the "
                        "connection at %1 was closed")
             .arg(runtimePath("wayland-half-closing"))},
        {"WAYLAND_DISPLAY with a socket that answers what is no Wayland",
         {QStringLiteral("WAYLAND_DISPLAY=wayland-garbled")}, {},
         QStringLiteral("the Wayland display wayland-garbled named by WAYLAND_DISPLAY answers at %1, but not as "
                        "a Wayland compositor does")
             .arg(runtimePath("wayland-garbled"))},
        {"WAYLAND_SOCKET handing over a connection that never answers",
         {QStringLiteral("WAYLAND_SOCKET=") + handedOverNumber, QStringLiteral("QT_QPA_PLATFORM=wayland")}, {},
         QStringLiteral("the Wayland connection handed over as WAYLAND_SOCKET=%1 does not answer").arg(handedOverNumber) +
             silence},
        {"a scale setting that is no ratio", {QStringLiteral("QT_SCALE_FACTOR=-1")},
         {QStringLiteral("-platform"), QStringLiteral("offscreen")},
         QStringLiteral("QT_SCALE_FACTOR=-1 asks for a pixel ratio the game cannot hold: it must be a number "
                        "between 0.5 and 4")},
        {"scale settings that make a ratio beyond 4 together",
         {QStringLiteral("QT_SCALE_FACTOR=4"), QStringLiteral("QT_SCREEN_SCALE_FACTORS=2")},
         {QStringLiteral("-platform"), QStringLiteral("offscreen")},
         QStringLiteral("the screen \"[^\"]*\" has a pixel ratio of 8, .*; the game needs one between 0.5 and 4")},
        {"QT_QPA_PLATFORM=xcb with no DISPLAY", {QStringLiteral("QT_QPA_PLATFORM=xcb")}, {}, noX},
        {"QT_QPA_PLATFORM naming no platform", {QStringLiteral("QT_QPA_PLATFORM=nonsense")}, {},
         QStringLiteral("cannot start the Qt platform \"nonsense\" named by QT_QPA_PLATFORM") + unknown},
        {"-platform naming no platform", {}, {QStringLiteral("-platform"), QStringLiteral("nonsense")},
         QStringLiteral("cannot start the Qt platform \"nonsense\" named by -platform") + unknown},
    };
    for (const TFaultCase& c : cases) {
        SCOPED_TRACE(c.what);
        QProcessEnvironment environment = NoDisplayEnvironment(runtimeFolder);
        for (const QString& setting : c.environment) {
            environment.insert(setting.section('=', 0, 0), setting.section('=', 1));
        }
        QProcess game;
        game.setProcessEnvironment(environment);
        game.start(QStringLiteral(GAME_BINARY), c.arguments);
        ASSERT_TRUE(game.waitForFinished(10000)) << "the game did not end";
        // A normal exit: no signal, so no abort and no core dump.
        EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(game.exitCode(), 1);
        const QString errors = QString::fromLocal8Bit(game.readAllStandardError());
        const QRegularExpression line(QStringLiteral("\\Acircle-shooter: ") + c.line + QStringLiteral("\n\\z"));
        EXPECT_TRUE(line.match(errors).hasMatch()) << errors.toStdString();
    }
    close(handedOver[0]);
    close(handedOver[1]);
}

// A compositor that takes the connection and never answers would hold Qt's Wayland plugin, which
// Qt tries first in a Wayland session: an X display named as well does not help, the game says
// so and ends.
TEST(DisplayFaults, ACompositorThatNeverAnswersIsSaidWithAnXDisplayNamedToo) {
    QTemporaryDir runtimeFolder;
    ASSERT_TRUE(runtimeFolder.isValid());
    const TSilentSocket silentCompositor(runtimeFolder.filePath(QStringLiteral("wayland-silent")).toStdString());
    ASSERT_TRUE(silentCompositor.Listening());
    const TXServer server;
    ASSERT_TRUE(server.Running());
    QProcessEnvironment environment = NoDisplayEnvironment(runtimeFolder);
    environment.insert(QStringLiteral("DISPLAY"), server.Display());
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-silent"));
    QProcess game;
    game.setProcessEnvironment(environment);
    game.start(QStringLiteral(GAME_BINARY), QStringList());
    ASSERT_TRUE(game.waitForFinished(10000)) << "the game did not end";
    EXPECT_EQ(game.exitCode(), 1);
    const QString errors = QString::fromLocal8Bit(game.readAllStandardError());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("\\Acircle-shooter: the Wayland display wayland-silent named by "
                                                  "WAYLAND_DISPLAY does not answer at [^\n]* \\(nothing in 5 "
                                                  "seconds\\)\n\\z"))
                    .match(errors)
                    .hasMatch())
        << errors.toStdString();
}

// The X server's dots per inch (Xft.dpi) set the screen's pixel ratio as Qt's settings do: at 192
// the window is drawn at 2, while at 100000 the game would ask for a window of 32767 × 32767
// pixels and gigabytes for it; it says so and ends with status 1 before making the window.
TEST(DisplayFaults, AnXServerOfExtremeDotsPerInchIsSaidBeforeAnyWindow) {
    const TXServer server;
    ASSERT_TRUE(server.Running());
    const auto setDotsPerInch = [&server](const QString& dpi) {
        return server.Run(OutsideProgram("xprop", "x11-utils"), {QStringLiteral("-root"), QStringLiteral("-f"),
                                                    QStringLiteral("RESOURCE_MANAGER"), QStringLiteral("8s"),
                                                    QStringLiteral("-set"), QStringLiteral("RESOURCE_MANAGER"),
                                                    QStringLiteral("Xft.dpi:\t") + dpi + QStringLiteral("\n")});
    };
    ASSERT_TRUE(setDotsPerInch(QStringLiteral("192")));
    {
        TGame game(server);
        ASSERT_TRUE(game.WaitForWindow()) << game.ErrorOutput().toStdString();
        EXPECT_EQ(game.Geometry().size(), QSize(1200, 800));
    }
    ASSERT_TRUE(setDotsPerInch(QStringLiteral("100000")));
    TGame game(server);
    EXPECT_EQ(game.WaitForExit(), 1);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("\\Acircle-shooter: the screen \"[^\"]*\" has a pixel ratio "
                                                  "of 1041.67, .*; the game needs one between 0.5 and 4\n\\z"))
                    .match(game.ErrorOutput())
                    .hasMatch())
        << game.ErrorOutput().toStdString();
}

// Qt's options name the display as well as the environment does: with DISPLAY unset the game
// opens its window on the X server they name.
TEST(DisplayFaults, QtsOwnOptionsNameTheDisplayToOpenOn) {
    const TXServer server;
    ASSERT_TRUE(server.Running());
    QProcessEnvironment environment = DesktopEnvironment(server, QStringLiteral("C.UTF-8"));
    environment.remove(QStringLiteral("DISPLAY"));
    const QString display = server.Display();
    const QStringList commandLines[] = {
        {QStringLiteral("-display"), display},
        {QStringLiteral("--display"), display},
        {QStringLiteral("-platform"), QStringLiteral("xcb"), QStringLiteral("-display"), display},
        {QStringLiteral("--platform"), QStringLiteral("xcb"), QStringLiteral("--display"), display},
    };
    for (const QStringList& arguments : commandLines) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        TGame game(server, arguments, environment);
        ASSERT_TRUE(game.WaitForWindow()) << game.ErrorOutput().toStdString();
        EXPECT_EQ(game.Geometry(), QRect(293, 105, 600, 400));
    }
}

// The game tries the X display before Qt connects to it. An X server resets itself when its last
// client leaves and refuses connections meanwhile, so on a server with no other client (Xvfb
// with the game alone, as under xvfb-run) that try must not leave before Qt is connected. A start
// that goes wrong ends within a second with status 1; one in a dozen did when it left.
TEST(DisplayFaults, AnXServerWithNoOtherClientIsReachedAtEveryStart) {
    const TXServer server({}, TServerReset::WhenTheLastClientLeaves);
    ASSERT_TRUE(server.Running());
    const QProcessEnvironment environment = DesktopEnvironment(server, QStringLiteral("C.UTF-8"));
    for (int start = 1; start <= 20; ++start) {
        SCOPED_TRACE(start);
        QProcess game;
        game.setProcessEnvironment(environment);
        game.start(QStringLiteral(GAME_BINARY), QStringList());
        ASSERT_TRUE(game.waitForStarted(10000));
        EXPECT_FALSE(game.waitForFinished(1000)) << game.readAllStandardError().toStdString();
        game.kill();
        game.waitForFinished(10000);
    }
}

}  // namespace
