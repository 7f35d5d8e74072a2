// The built game natively on Wayland, in a headless compositor: the window and its first
// picture, a shot, walking, the pause keys, keys held through Qt's own repeats, the help box,
// the keyboard going to another program, Qt's own title bar and minimising there, the report's
// answers, closing, a screen of double density, and the status of a recording that cannot be made.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <cstring>
#include <string>

#include "mixed_blocks.h"
#include "screen.h"
#include "small_file_system.h"
#include "sway_tree.h"
#include "wayland_session.h"

namespace {

// The player's outline at the start place, in client pixels.
constexpr QPoint startOutline[] = {{285, 266}, {314, 266}, {300, 251}, {300, 280}};

// The leftmost black pixel on the player's row at the start: the left edge of its outline.
int PlayerLeft(const QImage& screen) {
    int x = 0;
    while (x < screen.width() && !IsBlack(screen, x, 266)) ++x;
    return x;
}

// Screenshots for `milliseconds`; how often the pause text came or went between two of them.
int PauseChanges(const TWaylandGame& game, int milliseconds) {
    QElapsedTimer watched;
    watched.start();
    int changes = 0;
    bool last = ShowsPaused(game.Screenshot());
    while (watched.elapsed() < milliseconds) {
        const bool now = ShowsPaused(game.Screenshot());
        changes += now != last;
        last = now;
    }
    return changes;
}

// A compositor with the game shown and focused in it, the game playing `waves`.
class WaylandGame : public testing::Test {
protected:
    explicit WaylandGame(TWaves waves) : game(compositor, waves) {}
    void SetUp() override {
        ASSERT_TRUE(compositor.Running()) << "no headless compositor with a keyboard and a pointer";
        ASSERT_TRUE(game.WaitForWindow()) << game.ErrorOutput().toStdString();
        game.Focus();
    }

    TCompositor compositor;
    TWaylandGame game;
};

class Wayland : public WaylandGame {
protected:
    Wayland() : WaylandGame(TWaves::Random) {}
};

// For the tests that wait for a monster to catch the player.
class WaylandCaught : public WaylandGame {
protected:
    WaylandCaught() : WaylandGame(TWaves::QuickCatch) {}
};

TEST_F(Wayland, RunsNativelyInAFixedWindowAndPlays) {
    const std::optional<TWaylandWindow> window = game.MainWindow();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->shell, QStringLiteral("xdg_shell")) << "not a native Wayland client";
    EXPECT_EQ(window->name, QStringLiteral("Circle Shooter"));
    EXPECT_EQ(window->appId, QStringLiteral("circle-shooter"));
    EXPECT_EQ(window->clientArea.size(), QSize(600, 400));
    compositor.Type(QStringLiteral("-k p"));
    QImage screen = ScreenWhen(game, ShowsPaused);
    ASSERT_TRUE(ShowsPaused(screen)) << "no [paused] after P";
    ASSERT_EQ(screen.size(), QSize(600, 400));
    for (const QPoint outline : startOutline) {
        EXPECT_TRUE(IsBlack(screen, outline.x(), outline.y())) << outline.x() << "," << outline.y();
    }
    EXPECT_FALSE(IsBlack(screen, 292, 266));
    EXPECT_EQ(Boxes(screen), 12);

    // Escape resumes and Pause pauses again, as P does.
    compositor.Type(QStringLiteral("-k Escape"));
    EXPECT_FALSE(ShowsPaused(ScreenWhen(game, [](const QImage& s) { return !ShowsPaused(s); }))) << "Escape";
    compositor.Type(QStringLiteral("-k Pause"));
    EXPECT_TRUE(ShowsPaused(ScreenWhen(game, ShowsPaused))) << "Pause";

    // Resume, fire once toward the bottom right, walk right for a while, pause again.
    compositor.Type(QStringLiteral("-k p"));
    game.ClickAt(500, 380);
    compositor.Type(QStringLiteral("-P d -s 300 -p d -k p"));
    screen = ScreenWhen(game, [](const QImage& s) { return ShowsPaused(s) && Boxes(s) == 11; });
    ASSERT_EQ(game.ShownWindows(), 1) << "a monster caught the player; the report is open";
    EXPECT_TRUE(ShowsPaused(screen));
    EXPECT_EQ(Boxes(screen), 11);
    EXPECT_GT(PlayerLeft(screen), 295) << "the player did not walk right";

    // Its minimum size is its maximum: given a larger room, it keeps its size inside it.
    ASSERT_TRUE(compositor.Command(QStringLiteral("[con_id=%1] resize set 800 px 600 px").arg(window->id)));
    QThread::msleep(300);
    EXPECT_EQ(game.MainWindow()->clientArea.size(), QSize(600, 400));

    game.Close();
    EXPECT_EQ(game.WaitForExit(), 0) << game.ErrorOutput().toStdString();
}

// Qt repeats a held key itself, at the compositor's rate, as pairs of release and press marked
// as repeats; only if those releases are dropped does a held Space complete a reload. The game
// runs meanwhile, on waves that catch no one so soon.
TEST(WaylandKeyRepeat, HoldingSpaceThroughTheRepeatsRefillsTheMagazine) {
    TCompositor compositor;
    ASSERT_TRUE(compositor.Running());
    TWaylandGame game(compositor, TWaves::LateCatch);
    ASSERT_TRUE(game.WaitForWindow());
    game.Focus();
    game.ClickAt(300, 60);
    const QImage shot = ScreenWhen(game, [](const QImage& s) { return Boxes(s) == 11; });
    ASSERT_EQ(Boxes(shot), 11) << "no shot";
    compositor.Type(QStringLiteral("-P space -s 2000 -p space -k p"));
    const QImage screen = ScreenWhen(game, ShowsPaused);
    ASSERT_FALSE(CaughtByAMonster(game)) << "a monster caught the player before the reload could be seen";
    EXPECT_TRUE(ShowsPaused(screen));
    EXPECT_EQ(Boxes(screen), 12);
}

// Every repeat of P toggles the pause; letting go toggles nothing. The compositor's rate is set
// low enough for screenshots to see each state. The game runs between the repeats, on waves that
// catch no one so soon.
TEST(WaylandKeyRepeat, HoldingPTogglesThePauseWithEveryRepeat) {
    TCompositor compositor;
    ASSERT_TRUE(compositor.Running());
    ASSERT_TRUE(compositor.Command(QStringLiteral("input type:keyboard repeat_rate 4")));
    ASSERT_TRUE(compositor.Command(QStringLiteral("input type:keyboard repeat_delay 250")));
    TWaylandGame game(compositor, TWaves::LateCatch);
    ASSERT_TRUE(game.WaitForWindow());
    game.Focus();
    compositor.StartTyping(QStringLiteral("-P p -s 2500 -p p"));
    const int whileHeld = PauseChanges(game, 2000);
    compositor.WaitForTyping();
    QThread::msleep(200);  // the last repeat's frame is shown
    const bool afterRelease = ShowsPaused(game.Screenshot());
    const int afterwards = PauseChanges(game, 600);
    ASSERT_FALSE(CaughtByAMonster(game)) << "a monster caught the player while P was held";
    EXPECT_GE(whileHeld, 3);
    EXPECT_EQ(afterwards, 0) << "the release toggled the pause";
    EXPECT_EQ(ShowsPaused(game.Screenshot()), afterRelease);
}

TEST_F(Wayland, F1OpensTheHelpBoxAndPauses) {
    compositor.Type(QStringLiteral("-k F1"));
    ASSERT_TRUE(game.WaitForWindows(2));
    const std::vector<TWaylandWindow> windows = game.Windows();
    EXPECT_EQ(windows[1].name, QStringLiteral("Help"));
    EXPECT_TRUE(windows[1].focused);
    // Return presses OK in the box, which has the keyboard; the game stays paused.
    compositor.Type(QStringLiteral("-k Return"));
    ASSERT_TRUE(game.WaitForWindows(1));
    EXPECT_TRUE(ShowsPaused(ScreenWhen(game, ShowsPaused)));
}

// Another program takes the keyboard while D is held and gets its release: the game goes on,
// and the player stops well before the wall it would walk to with D still held. The game runs
// meanwhile, on waves that catch no one so soon.
TEST(WaylandKeyboardFocus, AnotherProgramTakingTheKeyboardNeitherPausesNorLeavesAKeyHeld) {
    TCompositor compositor;
    ASSERT_TRUE(compositor.Running());
    // A second game, paused so that no report of its own covers the first, and out of the
    // way, stands for the other program.
    TWaylandGame other(compositor, TWaves::LateCatch);
    ASSERT_TRUE(other.WaitForWindow());
    other.Focus();
    compositor.Type(QStringLiteral("-k p"));
    ASSERT_TRUE(ShowsPaused(ScreenWhen(other, ShowsPaused)));
    const qint64 otherWindow = other.MainWindow()->id;
    ASSERT_TRUE(compositor.Command(QStringLiteral("[con_id=%1] move position 0 0").arg(otherWindow)));
    TWaylandGame game(compositor, TWaves::LateCatch);
    ASSERT_TRUE(game.WaitForWindow());
    game.Focus();
    ASSERT_TRUE(game.MainWindow()->focused);

    compositor.StartTyping(QStringLiteral("-P d -s 1000 -p d"));
    QThread::msleep(250);
    ASSERT_TRUE(compositor.Command(QStringLiteral("[con_id=%1] focus").arg(otherWindow)));
    compositor.WaitForTyping();  // D let go, with the other program's window active
    ASSERT_TRUE(other.MainWindow()->focused);

    const QImage first = game.Screenshot();
    QThread::msleep(300);
    const QImage later = ScreenWhen(game, [&](const QImage& s) { return s != first; });  // monsters walk
    QThread::msleep(300);  // a report that opened meanwhile is in the window tree by now
    ASSERT_FALSE(CaughtByAMonster(game)) << "a monster caught the player before it was seen standing";
    EXPECT_FALSE(ShowsPaused(later));
    EXPECT_NE(first, later) << "nothing moved: the game stopped";
    const int left = PlayerLeft(later);
    EXPECT_GT(left, 285) << "the player did not walk";
    EXPECT_LT(left, 450) << "the player walked on: D is still held";
    EXPECT_EQ(PlayerLeft(first), left) << "the player walked on: D is still held";
}

// The client area within a picture of the window's room: the first ammunition box's yellow
// inside begins 6 pixels from its top-left corner.
QPoint ClientOrigin(const QImage& room) {
    for (int y = 0; y < room.height(); ++y) {
        for (int x = 0; x < room.width(); ++x) {
            if (IsYellow(room, x, y)) return QPoint(x - 6, y - 6);
        }
    }
    return QPoint(-1, -1);
}

// Where the compositor draws no title bar, the window has Qt's own, with the caption and the
// buttons; minimising there pauses the game as hiding does, although Wayland never tells a
// program that it is minimised.
TEST_F(Wayland, ItsOwnTitleBarWhereTheCompositorDrawsNoneAndMinimisingPauses) {
    ASSERT_TRUE(compositor.Command(QStringLiteral("[con_id=%1] border csd").arg(game.MainWindow()->id)));
    QElapsedTimer waited;
    waited.start();
    while (game.MainWindow()->room.height() <= 400 && waited.elapsed() < 10000) QThread::msleep(50);
    const QRect room = game.MainWindow()->room;
    ASSERT_GT(room.height(), 420) << "no title bar of its own";
    // The room grows before the window is drawn anew in it.
    QImage framed = compositor.Screenshot(room);
    waited.restart();
    while (ClientOrigin(framed).y() <= 20 && waited.elapsed() < 10000) framed = compositor.Screenshot(room);
    const QPoint origin = ClientOrigin(framed);
    ASSERT_GT(origin.y(), 20) << "no title bar above the client area";
    int captionPixels = 0;
    for (int y = 0; y < origin.y(); ++y) {
        for (int x = 0; x < room.width() / 2; ++x) captionPixels += IsBlack(framed, x + room.width() / 4, y);
    }
    EXPECT_GT(captionPixels, 50) << "no caption in the title bar";

    ASSERT_FALSE(ShowsPaused(framed.copy(QRect(origin, QSize(600, 400)))));

    // Qt's minimise button is the third from the right.
    ASSERT_TRUE(compositor.MovePointer(room.topLeft() + QPoint(room.width() - 64, origin.y() / 2)));
    ASSERT_TRUE(compositor.Click(QStringLiteral("left")));
    // sway keeps showing a minimised window.
    const auto pausedInRoom = [&] {
        return ShowsPaused(compositor.Screenshot(room).copy(QRect(origin, QSize(600, 400))));
    };
    waited.restart();
    while (!pausedInRoom() && waited.elapsed() < 10000) QThread::msleep(50);
    EXPECT_TRUE(pausedInRoom()) << "minimising did not pause";
    EXPECT_EQ(game.ShownWindows(), 1) << "a monster caught the player, which pauses too";
}

// A game is played until a monster catches the player, who stands still after one shot.
TEST_F(WaylandCaught, YesInTheReportStartsANewGameAndNoEndsTheProgram) {
    game.ClickAt(300, 60);
    ASSERT_EQ(Boxes(ScreenWhen(game, [](const QImage& s) { return Boxes(s) == 11; })), 11) << "no shot";
    ASSERT_TRUE(game.WaitForReport(QuickCatchPatienceMs)) << "no monster caught the player";
    compositor.Type(QStringLiteral("-k y"));
    ASSERT_TRUE(game.WaitForWindows(1));
    const QImage screen = ScreenWhen(game, [](const QImage& s) { return Boxes(s) == 12 && !ShowsPaused(s); });
    EXPECT_EQ(Boxes(screen), 12) << "the magazine of the old game";
    EXPECT_FALSE(ShowsPaused(screen)) << "the new game is paused";

    ASSERT_TRUE(game.WaitForReport(QuickCatchPatienceMs)) << "no monster caught the player in the new game";
    compositor.Type(QStringLiteral("-k n"));
    EXPECT_EQ(game.WaitForExit(), 0) << game.ErrorOutput().toStdString();
}

struct TCloseCase {
    const char* what;  // the test's name
    friend void PrintTo(const TCloseCase& c, std::ostream* out) { *out << c.what; }
    // Brings the focused game into the state; false if it was not seen there.
    bool (*bringAbout)(TCompositor& compositor, TWaylandGame& game);
    TWaves waves = TWaves::Random;
};

class WaylandClose : public WaylandGame, public testing::WithParamInterface<TCloseCase> {
protected:
    WaylandClose() : WaylandGame(GetParam().waves) {}
};

TEST_P(WaylandClose, ClosingTheWindowEndsTheProgramWithStatus0) {
    ASSERT_TRUE(GetParam().bringAbout(compositor, game)) << "the game did not get into the state";
    game.Close();
    EXPECT_EQ(game.WaitForExit(), 0) << game.ErrorOutput().toStdString();
}

INSTANTIATE_TEST_SUITE_P(States, WaylandClose, testing::Values(
    // Walking right with a key held, a round just fired.
    TCloseCase{"play", [](TCompositor& compositor, TWaylandGame& game) {
        game.ClickAt(500, 100);
        compositor.StartTyping(QStringLiteral("-P d -s 3000 -p d"));
        QThread::msleep(300);
        return game.ShownWindows() == 1;
    }},
    TCloseCase{"help_box", [](TCompositor& compositor, TWaylandGame& game) {
        compositor.Type(QStringLiteral("-k F1"));
        return game.WaitForWindows(2);
    }},
    // The player stands still until a monster ends the game.
    TCloseCase{"report", [](TCompositor& /*compositor*/, TWaylandGame& game) {
        return game.WaitForReport(QuickCatchPatienceMs);
    }, TWaves::QuickCatch}),
    [](const testing::TestParamInfo<TCloseCase>& param) { return std::string(param.param.what); });

// At an output scale of 2 the window keeps its 600 × 400 and is drawn at the output's
// resolution: the outline where a 1200 × 800 picture has it, and edges finer than a field pixel.
TEST(WaylandScale, AtScale2TheFrameIsCrispAt1200By800) {
    TCompositor compositor;
    ASSERT_TRUE(compositor.Running());
    ASSERT_TRUE(compositor.Command(QStringLiteral("output HEADLESS-1 scale 2")));
    TWaylandGame game(compositor);
    ASSERT_TRUE(game.WaitForWindow());
    game.Focus();
    EXPECT_EQ(game.MainWindow()->clientArea.size(), QSize(600, 400));
    compositor.Type(QStringLiteral("-k p"));
    const QImage screen = ScreenWhen(game, [](const QImage& s) {
        return s.size() == QSize(1200, 800) && ShowsPaused(s.scaled(600, 400));
    });
    ASSERT_EQ(screen.size(), QSize(1200, 800));
    auto at = [&](int x, int y) { return screen.pixelColor(x, y); };
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    // The outline's left edge: field pixel 285 is device pixels 570 and 571.
    EXPECT_EQ(at(569, 532), white);
    EXPECT_EQ(at(570, 532), black);
    EXPECT_EQ(at(571, 532), black);
    EXPECT_EQ(at(572, 532), white);
    // The twelfth box still ends at field pixel 239.
    EXPECT_EQ(at(479, 40), black);
    EXPECT_EQ(at(480, 40), white);
    EXPECT_GT(MixedBlocks(screen, QRect(540, 480, 120, 120)), 10) << "a 600 × 400 picture made larger";
}

// A recording whose file cannot be written as the game starts (its file system is full) is said
// in one line, nothing is left of it, and the program ends with status 1, also here, where it
// ends as the application goes.
TEST(WaylandRecording, AFileThatCannotBeWrittenAsTheGameStartsEndsItWithStatus1) {
    const TSmallFileSystem small;
    if (!small.Problem().isEmpty()) GTEST_SKIP() << small.Problem().toStdString();
    ASSERT_TRUE(small.FillBut(0));
    TCompositor compositor;
    ASSERT_TRUE(compositor.Running()) << "no headless compositor with a keyboard and a pointer";
    const QString recording = small.File(QStringLiteral("game.csr"));
    TWaylandGame game(compositor, TWaves::Random, {QStringLiteral("--record"), recording});
    EXPECT_EQ(game.WaitForExit(), 1) << game.ErrorOutput().toStdString();
    EXPECT_EQ(game.ErrorOutput().count(QStringLiteral("circle-shooter: %1: No space left on device\n").arg(recording)), 1)
        << game.ErrorOutput().toStdString();
    EXPECT_FALSE(QFile::exists(recording));
}

// A connection to the compositor handed over as WAYLAND_SOCKET, as a launcher may: the game's
// check asks it for a round trip and leaves it to Qt as new, and the window opens on it.
TEST(WaylandSocket, TheGameOpensItsWindowOnAConnectionHandedOver) {
    TCompositor compositor;
    ASSERT_TRUE(compositor.Running()) << "no headless compositor with a keyboard and a pointer";
    QProcessEnvironment environment = compositor.ClientEnvironment();
    const std::string path = environment.value(QStringLiteral("WAYLAND_DISPLAY")).toStdString();
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(path.size(), sizeof(address.sun_path));
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    // Without close-on-exec: the game inherits it.
    const int connection = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("WAYLAND_SOCKET"), QString::number(connection));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    QProcess game;
    game.setProcessEnvironment(environment);
    game.start(QStringLiteral(GAME_BINARY), QStringList());
    ASSERT_TRUE(game.waitForStarted(10000));
    close(connection);
    bool shown = false;
    QElapsedTimer waited;
    waited.start();
    while (!shown && waited.elapsed() < 10000 && !game.waitForFinished(100)) {
        for (const QJsonObject& window : SwayWindows(compositor.Tree())) {
            shown = shown || window.value(QStringLiteral("name")).toString() == QStringLiteral("Circle Shooter");
        }
    }
    EXPECT_TRUE(shown) << game.readAllStandardError().toStdString();
    game.kill();
    game.waitForFinished(10000);
}

}  // namespace
