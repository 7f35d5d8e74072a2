// The built game started where there is no display: one line that says so, and status 1.
#include <gtest/gtest.h>

#include <QProcess>

namespace {

TEST(NoDisplay, TheGameSaysSoInOneLineAndEndsWithStatus1) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM"}) {
        environment.remove(QString::fromLatin1(variable));
    }
    QProcess game;
    game.setProcessEnvironment(environment);
    game.start(QStringLiteral(GAME_BINARY), QStringList());
    ASSERT_TRUE(game.waitForFinished(10000)) << "the game did not end";
    // A normal exit: no signal, so no abort and no core dump.
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.exitCode(), 1);
    const QString errors = QString::fromLocal8Bit(game.readAllStandardError());
    EXPECT_EQ(errors.count('\n'), 1) << errors.toStdString();
    EXPECT_TRUE(errors.startsWith(QStringLiteral("circle-shooter: no display found;")))
        << errors.toStdString();
    EXPECT_TRUE(errors.contains(QStringLiteral("DISPLAY"))) << errors.toStdString();
}

}  // namespace
