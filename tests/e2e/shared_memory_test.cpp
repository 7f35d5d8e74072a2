// The memory the game shares with the X server: a kill at any moment of start-up leaves no
// segment behind, on a server that takes memory by descriptor no System V segment is made at
// all, and a server in another IPC namespace is never shown memory the game did not write.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <random>

#include "outside_program.h"
#include "x_session.h"

namespace {

// System V segments made by the process that are not marked for removal: they would stay until
// the machine restarts. Read from /proc, whose columns are key, shmid, perms, size, cpid, ...
int SegmentsLeftBy(qint64 pid) {
    QFile table(QStringLiteral("/proc/sysvipc/shm"));
    if (!table.open(QIODevice::ReadOnly)) return -1;
    int left = 0;
    table.readLine();  // the heading
    while (!table.atEnd()) {
        const QList<QByteArray> fields = table.readLine().simplified().split(' ');
        if (fields.size() < 5) continue;
        constexpr int MarkedForRemoval = 01000;
        const bool marked = (fields[2].toInt(nullptr, 8) & MarkedForRemoval) != 0;
        left += fields[4].toLongLong() == pid && !marked;
    }
    return left;
}

TEST(SharedMemory, AKillAtAnyMomentOfStartUpLeavesNoSegment) {
    const TXServer server;
    ASSERT_TRUE(server.Running());
    std::mt19937 random(17);
    for (int round = 0; round < 24; ++round) {
        SCOPED_TRACE(round);
        TGame game(server);
        ASSERT_TRUE(game.WaitForStart());
        const int killAfterMs = std::uniform_int_distribution<int>(0, 500)(random);
        const qint64 pid = game.ProcessId();
        // A segment of the game's that is not yet marked for removal is the moment a kill
        // would leave it behind: the server is stopped then, so that the game is likely to be
        // waiting for the server's reply (to the attaching of the segment) when it is killed.
        // Half of the other rounds stop the server for a moment too.
        QElapsedTimer waited;
        waited.start();
        bool segmentSeen = false;
        while (waited.elapsed() < killAfterMs && !segmentSeen) {
            segmentSeen = SegmentsLeftBy(pid) > 0;
            if (!segmentSeen) QThread::usleep(500);
        }
        const bool serverStopped = segmentSeen || round % 2 == 1;
        if (serverStopped) {
            ::kill(static_cast<pid_t>(server.ProcessId()), SIGSTOP);
            QThread::msleep(20);
        }
        game.Signal(round % 4 < 2 ? SIGTERM : SIGKILL);
        if (serverStopped) ::kill(static_cast<pid_t>(server.ProcessId()), SIGCONT);
        game.WaitForExit();
        EXPECT_EQ(SegmentsLeftBy(pid), 0) << "killed " << killAfterMs << " ms after the start";
    }
}

// A System V segment lives until it is marked for removal, so a kill in the moment between its
// making and its marking leaves it on the machine. Where the server takes the frames' memory by
// descriptor, neither the game nor Qt beneath it (which tries one at start-up unless told not
// to) makes one: strace lists every shmget of the process and its threads through start-up,
// up to the last of the frames' twelve memfds.
TEST(SharedMemory, OnAServerThatTakesDescriptorsNoSystemVSegmentIsMade) {
    const TXServer server;
    ASSERT_TRUE(server.Running());
    const QTemporaryDir scratch;
    const QString trace = scratch.filePath(QStringLiteral("calls"));
    QProcess strace;
    strace.setProcessEnvironment(DesktopEnvironment(server, QStringLiteral("C.UTF-8")));
    strace.start(OutsideProgram("strace", "strace"), {QStringLiteral("-f"), QStringLiteral("-e"),
                                            QStringLiteral("trace=shmget,memfd_create"), QStringLiteral("-o"),
                                            trace, QStringLiteral(GAME_BINARY)});
    ASSERT_TRUE(strace.waitForStarted(10000));
    const QRegularExpression frameMemory(QStringLiteral(R"(^(\d+) +memfd_create\("circle-shooter-frame")"),
                                         QRegularExpression::MultilineOption);
    QString calls;
    QElapsedTimer waited;
    waited.start();
    while (calls.count(frameMemory) < 12 && waited.elapsed() < 10000 && !strace.waitForFinished(50)) {
        QFile file(trace);
        if (file.open(QIODevice::ReadOnly)) calls = QString::fromUtf8(file.readAll());
    }
    const QRegularExpressionMatch game = frameMemory.match(calls);
    if (game.hasMatch()) ::kill(game.captured(1).toInt(), SIGKILL);
    strace.waitForFinished(10000);
    EXPECT_EQ(calls.count(frameMemory), 12) << calls.toStdString();
    EXPECT_FALSE(calls.contains(QStringLiteral("shmget("))) << calls.toStdString();
}

// Both the server and the game in IPC namespaces of their own, whose segment ids both start at
// 0: the server's namespace holds grey segments of the game's size under the ids the game's
// own segments would get. The window must show the game's field, white with the player.
TEST(SharedMemory, AServerInAnotherIpcNamespaceShowsOnlyTheGamesPicture) {
    const TXServer server({QStringLiteral("unshare"), QStringLiteral("--ipc"), QStringLiteral("sh"),
                           QStringLiteral("-c"),
                           QStringLiteral("\"$0\" 16 960000 128 && exec Xvfb \"$@\""),
                           QStringLiteral(FOREIGN_SEGMENTS)});
    ASSERT_TRUE(server.Running());
    TGame game(server, {QStringLiteral("--ipc"), QStringLiteral(GAME_BINARY)},
               DesktopEnvironment(server, QStringLiteral("C.UTF-8")), QStringLiteral("unshare"));
    ASSERT_TRUE(game.WaitForWindow());
    QThread::msleep(500);
    const QImage screen = game.Screenshot();
    ASSERT_EQ(screen.size(), QSize(600, 400));
    int grey = 0;
    int white = 0;
    for (int y = 0; y < screen.height(); ++y) {
        for (int x = 0; x < screen.width(); ++x) {
            const QRgb pixel = screen.pixel(x, y) & 0xFFFFFFu;
            grey += pixel == 0x808080u;
            white += pixel == 0xFFFFFFu;
        }
    }
    EXPECT_EQ(grey, 0) << "the window shows the server's own segment";
    EXPECT_GT(white, 600 * 400 / 2);
    EXPECT_EQ(screen.pixel(285, 266) & 0xFFFFFFu, 0u) << "no player";
}

}  // namespace
