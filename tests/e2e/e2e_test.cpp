// The built game in a real X server: the first picture, a shot, walking, pausing, a reload
// held through the key's repeats, closing the window, and the end of a game in English.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QThread>

#include "screen.h"
#include "x_session.h"

namespace {

TEST(EndToEnd, StartsInPlaceShootsWalksPausesAndCloses) {
    const TXServer server;
    ASSERT_TRUE(server.Running());
    TGame game(server);
    ASSERT_TRUE(game.WaitForWindow());
    EXPECT_EQ(game.Geometry(), QRect(293, 105, 600, 400));
    game.Focus();

    game.Xdotool({"key p"});
    QImage screen = ScreenWhen(game, ShowsPaused);
    ASSERT_TRUE(ShowsPaused(screen)) << "no [paused] after P";
    for (const QPoint outline : {QPoint(285, 266), QPoint(314, 266), QPoint(300, 251), QPoint(300, 280)}) {
        EXPECT_TRUE(IsBlack(screen, outline.x(), outline.y())) << outline.x() << "," << outline.y();
    }
    EXPECT_FALSE(IsBlack(screen, 292, 266));
    EXPECT_EQ(Boxes(screen), 12);

    // Resume, fire once toward the bottom right, walk right for a while, pause again.
    game.Xdotool({"key p", "mousemove 500 380", "click 1", "keydown d", "sleep 0.3", "keyup d", "key p"});
    screen = ScreenWhen(game, [](const QImage& s) { return ShowsPaused(s) && Boxes(s) == 11; });
    ASSERT_EQ(game.ShownWindows(), 1) << "a monster caught the player; the report is open";
    EXPECT_TRUE(ShowsPaused(screen));
    EXPECT_EQ(Boxes(screen), 11);
    int playerLeft = 0;
    while (playerLeft < 600 && !IsBlack(screen, playerLeft, 266)) ++playerLeft;
    EXPECT_GT(playerLeft, 295) << "the player did not walk right";

    game.Close();
    EXPECT_EQ(game.WaitForExit(), 0);
}

// Without a window manager, another client unmaps the window: the game pauses as when it is
// hidden. Standing still, the player would be caught 2.8 s into the game, long before the window
// is mapped again; the game is still paused then, and P resumes it until a monster ends it.
TEST(EndToEnd, AWindowUnmappedFromOutsidePausesTheGame) {
    const TXServer server;
    ASSERT_TRUE(server.Running());
    TGame game(server, QStringLiteral("C.UTF-8"), {}, TWaves::QuickCatch);
    ASSERT_TRUE(game.WaitForWindow());
    game.Focus();
    game.Unmap();
    QThread::msleep(6000);
    EXPECT_EQ(game.ShownWindows(), 0) << "the window was mapped again, or a box opened";
    game.Map();
    ASSERT_TRUE(game.WaitForWindows(1)) << "a monster caught the player while the window was unmapped";
    EXPECT_TRUE(ShowsPaused(ScreenWhen(game, ShowsPaused))) << "no [paused] once mapped again";
    game.Focus();
    game.Xdotool({"key p"});
    EXPECT_TRUE(game.WaitForReport(QuickCatchPatienceMs)) << "P did not resume the game";
}

// X11 repeats a held key as release and press pairs; only if the releases among them are
// dropped does a held Space complete a reload. The game runs meanwhile, on waves that catch no
// one so soon.
TEST(EndToEnd, HoldingSpaceThroughTheKeyRepeatsRefillsTheMagazine) {
    const TXServer server;
    ASSERT_TRUE(server.Running());
    TGame game(server, QStringLiteral("C.UTF-8"), {}, TWaves::LateCatch);
    ASSERT_TRUE(game.WaitForWindow());
    game.Focus();
    game.Xdotool({"mousemove 300 60", "click 1", "keydown space", "sleep 2", "keyup space", "key p"});
    const QImage screen = ScreenWhen(game, ShowsPaused);
    ASSERT_FALSE(CaughtByAMonster(game)) << "a monster caught the player before the reload could be seen";
    EXPECT_TRUE(ShowsPaused(screen));
    EXPECT_EQ(Boxes(screen), 12);
    game.Close();
    EXPECT_EQ(game.WaitForExit(), 0);
}

// The report opens with Yes focused while Space is still held to reload: neither the key's
// repeats nor its release may answer it. Y, pressed afresh, then starts a new game, which
// runs until the next catch. The desktop is English, so that the buttons' accelerators are Y and N.
TEST(EndToEnd, AKeyHeldWhenTheReportOpensDoesNotAnswerIt) {
    const TXServer server;
    ASSERT_TRUE(server.Running());
    TGame game(server, QStringLiteral("en_US.UTF-8"), {}, TWaves::QuickCatch);
    ASSERT_TRUE(game.WaitForWindow(QStringLiteral("Circle Shooter")));
    game.Focus();
    game.Xdotool({"keydown space"});
    ASSERT_TRUE(game.WaitForReport(QuickCatchPatienceMs)) << "no monster caught the player";
    game.Xdotool({"sleep 0.5", "keyup space", "sleep 0.5"});
    EXPECT_EQ(game.ShownWindows(), 2) << "the release of Space answered the report";
    game.AnswerReport(QStringLiteral("y"));
    ASSERT_TRUE(game.WaitForWindows(1)) << "Y did not close the report";
    EXPECT_TRUE(game.WaitForReport(QuickCatchPatienceMs)) << "Y did not start a new game";
    game.AnswerReport(QStringLiteral("n"));
    EXPECT_EQ(game.WaitForExit(), 0);
}

// Standing still, the player is caught. On an English desktop the caption and the report are
// English, the plural agreeing with the count; No, by its accelerator, ends the program.
TEST(EndToEnd, OnAnEnglishDesktopTheReportIsEnglishAndNoEndsTheProgram) {
    const TXServer server;
    ASSERT_TRUE(server.Running());
    TGame game(server, QStringLiteral("en_US.UTF-8"), {}, TWaves::QuickCatch);
    ASSERT_TRUE(game.WaitForWindow(QStringLiteral("Circle Shooter")));
    game.Focus();
    ASSERT_TRUE(game.WaitForReport(QuickCatchPatienceMs)) << "no monster caught the player";
    const QString copied = game.CopyReport();
    const QRegularExpressionMatch report =
        QRegularExpression(QStringLiteral("You have been eaten!\\nBut you shot (\\d+) (monsters?)!\\n"
                                          "\\d+% of your shots hit the target\\nStart again\\?"))
            .match(copied);
    ASSERT_TRUE(report.hasMatch()) << copied.toStdString();
    EXPECT_EQ(report.captured(1) == QStringLiteral("1"), report.captured(2) == QStringLiteral("monster"));
    EXPECT_TRUE(copied.contains(QStringLiteral("\nYes   No   \n"))) << copied.toStdString();
    game.AnswerReport(QStringLiteral("n"));
    EXPECT_EQ(game.WaitForExit(), 0);
}

}  // namespace
