// A game recorded end to end in a real X server, with real keys and mouse: it verifies, and its
// replay in the window, held for a while by the viewer, draws the same frames at the same points
// of the game as the recording did. A replay ends at once when its window is closed, whatever
// the file holds.
#include <gtest/gtest.h>

#include <QFile>
#include <QMap>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include "game/controls.h"
#include "replay/writer.h"
#include "small_file_system.h"
#include "x_session.h"

namespace {

// The frames of a frame log: the pictures drawn after each number of recorded items.
QMap<qulonglong, QSet<QString>> ReadFrameLog(const QString& path) {
    QMap<qulonglong, QSet<QString>> frames;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return frames;
    while (!file.atEnd()) {
        const QList<QByteArray> fields = file.readLine().trimmed().split(' ');
        if (fields.size() == 2) frames[fields[0].toULongLong()].insert(QString::fromLatin1(fields[1]));
    }
    return frames;
}

struct TVerified {
    int status = -1;
    QString output;
};

TVerified Verify(const QString& path) {
    QProcess verify;
    verify.setProcessChannelMode(QProcess::MergedChannels);
    verify.start(QStringLiteral(GAME_BINARY), {QStringLiteral("--verify"), path});
    if (!verify.waitForFinished(60000) || verify.exitStatus() != QProcess::NormalExit) return {};
    return {verify.exitCode(), QString::fromUtf8(verify.readAll())};
}

TEST(EndToEndRecording, AGamePlayedWithRealInputVerifiesAndReplaysToTheSameFrames) {
    const QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString recording = scratch.filePath(QStringLiteral("game.csr"));
    const QString recordedFrames = scratch.filePath(QStringLiteral("recorded.frames"));
    const QString replayedFrames = scratch.filePath(QStringLiteral("replayed.frames"));
    const TXServer server;
    ASSERT_TRUE(server.Running());
    {
        TGame game(server, QStringLiteral("en_US.UTF-8"),
                   {QStringLiteral("--record"), recording, QStringLiteral("--frame-log"), recordedFrames},
                   TWaves::QuickCatch);
        ASSERT_TRUE(game.WaitForWindow(QStringLiteral("Circle Shooter")));
        game.Focus();
        // Aim and fire, walk, pause and resume, reload, and fire again; then wait to be caught.
        game.Xdotool({"mousemove 450 120", "click 1", "sleep 0.1", "click 1", "keydown d", "sleep 0.4",
                      "mousemove 100 350", "click 1", "keydown w", "sleep 0.3", "keyup d", "keyup w",
                      "key p", "mousemove 500 50", "sleep 0.3", "key p", "keydown space", "sleep 1.7",
                      "keyup space", "mousemove 300 390", "click 1", "click 1", "keydown a", "sleep 0.5",
                      "keyup a"});
        ASSERT_TRUE(game.WaitForReport(QuickCatchPatienceMs)) << "no monster caught the player";
        game.AnswerReport(QStringLiteral("n"));
        ASSERT_EQ(game.WaitForExit(), 0);
    }

    const TVerified verified = Verify(recording);
    EXPECT_EQ(verified.status, 0) << verified.output.toStdString();
    EXPECT_TRUE(verified.output.contains(QStringLiteral("game 1: caught at tick ")) &&
                verified.output.contains(QStringLiteral("answered No")) &&
                !verified.output.contains(QStringLiteral("ends early")))
        << verified.output.toStdString();

    {
        TGame replay(server, QStringLiteral("en_US.UTF-8"),
                     {QStringLiteral("--replay"), recording, QStringLiteral("--frame-log"), replayedFrames});
        ASSERT_TRUE(replay.WaitForWindow(QStringLiteral("Circle Shooter"))) << replay.ErrorOutput().toStdString();
        // The viewer holds the playback for a second; the keys and the mouse go nowhere else.
        replay.Focus();
        replay.Xdotool({"sleep 0.5", "key p", "mousemove 10 10", "click 1", "keydown a", "sleep 1", "keyup a", "key p"});
        EXPECT_EQ(replay.WaitForExit(180000), 0) << "the replay did not end with its file";
        EXPECT_EQ(replay.ErrorOutput().count(QStringLiteral("circle-shooter:")), 0)
            << replay.ErrorOutput().toStdString();
    }

    const QMap<qulonglong, QSet<QString>> recorded = ReadFrameLog(recordedFrames);
    const QMap<qulonglong, QSet<QString>> replayed = ReadFrameLog(replayedFrames);
    int compared = 0;
    for (auto frame = replayed.constBegin(); frame != replayed.constEnd(); ++frame) {
        if (!recorded.contains(frame.key())) continue;
        ++compared;
        EXPECT_EQ(frame.value(), recorded[frame.key()]) << "the frames after " << frame.key() << " items differ";
    }
    // A frame every 30 ms, an item at least every 20: a good share of the points meet.
    EXPECT_GT(compared, recorded.size() / 4) << compared << " of " << recorded.size() << " points compared";
}

// A crafted file: a second of play (a tick short of the first check), then twenty thousand help
// boxes opened and closed, each followed by P, all in the same millisecond, which take the window
// a long time to show.
TEST(EndToEndRecording, ClosingTheWindowEndsAReplayAtOnceWhateverTheFileHolds) {
    const QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const std::string path = scratch.filePath(QStringLiteral("crowded.csr")).toStdString();
    {
        TReplayWriter writer;
        ASSERT_FALSE(writer.Create(path, false, {.programVersion = "test", .seed = 1, .tickLength = 20, .checkInterval = 50}));
        std::uint64_t time = 0;
        for (int tick = 1; tick < 50; ++tick) writer.Add({.kind = TItemKind::Tick, .time = time += 20});
        for (int box = 0; box < 20000; ++box) {
            writer.Add({.kind = TItemKind::KeyDown, .time = time, .key = KeyF1});
            writer.Add({.kind = TItemKind::HelpClosed, .time = time});
            writer.Add({.kind = TItemKind::KeyDown, .time = time, .key = KeyP});
        }
        writer.Add({.kind = TItemKind::End, .time = time});
    }
    const TXServer server;
    ASSERT_TRUE(server.Running());
    TGame replay(server, QStringLiteral("en_US.UTF-8"), {QStringLiteral("--replay"), QString::fromStdString(path)});
    ASSERT_TRUE(replay.WaitForWindow(QStringLiteral("Circle Shooter"))) << replay.ErrorOutput().toStdString();
    QTest::qWait(2000);  // into the boxes
    replay.Close();
    EXPECT_EQ(replay.WaitForExit(5000), 0) << "the replay went on after its window was closed";
}

// A file system of 64 KiB, filled but for one page, which holds the recording's header and its
// first items: a burst of mouse moves in the paused game, and the window closed within the second,
// leave a block that cannot be written. The game says so in one line and ends with status 1.
TEST(EndToEndRecording, AWriteThatFailsOnAFullFileSystemIsSaidOnceAndTheStatusIsOne) {
    const TSmallFileSystem small;
    if (!small.Problem().isEmpty()) GTEST_SKIP() << small.Problem().toStdString();
    ASSERT_TRUE(small.FillBut(4096));
    const QString recording = small.File(QStringLiteral("game.csr"));
    const TXServer server;
    ASSERT_TRUE(server.Running());
    TGame game(server, QStringLiteral("en_US.UTF-8"), {QStringLiteral("--record"), recording});
    ASSERT_TRUE(game.WaitForWindow(QStringLiteral("Circle Shooter"))) << game.ErrorOutput().toStdString();
    game.Focus();
    QStringList moves{QStringLiteral("key p")};
    for (int move = 0; move < 1500; ++move) {
        moves << QStringLiteral("mousemove %1 %2").arg(100 + move % 400).arg(100 + move % 200);
    }
    game.Xdotool(moves);
    game.Close();
    EXPECT_EQ(game.WaitForExit(), 1);
    const QString said = game.ErrorOutput();
    EXPECT_EQ(said.count(QStringLiteral("circle-shooter: %1: the recording stops: No space left on device").arg(recording)), 1)
        << said.toStdString();
}

}  // namespace
