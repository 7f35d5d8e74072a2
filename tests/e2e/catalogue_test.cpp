// A damaged catalogue where the game once read its catalogues from, beside a copy of the game:
// the game carries its catalogues inside, so no such file can change or crash it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "x_session.h"

namespace {

// The built English catalogue with two bytes of the caption's translation changed.
QByteArray DamagedCatalogue() {
    QFile built(QStringLiteral(ENGLISH_CATALOGUE));
    EXPECT_TRUE(built.open(QIODevice::ReadOnly)) << ENGLISH_CATALOGUE;
    QByteArray catalogue = built.readAll();
    const QString caption = QStringLiteral("Circle Shooter");
    // A catalogue holds its translations in UTF-16, most significant byte first.
    QByteArray utf16;
    for (const QChar letter : caption) utf16 += {char(letter.unicode() >> 8), char(letter.unicode() & 0xff)};
    const qsizetype at = catalogue.indexOf(utf16);
    EXPECT_GE(at, 0) << "the catalogue has no caption to damage";
    if (at >= 0) catalogue[at + 1] = catalogue[at + 3] = 'X';
    return catalogue;
}

// A prefix with a copy of the game in games/ and the damaged catalogue where the game's
// catalogues once lay, share/circle-shooter/translations.
struct TPrefixWithDamagedCatalogue {
    TPrefixWithDamagedCatalogue() {
        const QDir root(prefix.path());
        EXPECT_TRUE(root.mkpath(QStringLiteral("games")));
        EXPECT_TRUE(QFile::copy(QStringLiteral(GAME_BINARY), game));
        EXPECT_TRUE(root.mkpath(QStringLiteral("share/circle-shooter/translations")));
        QFile catalogue(root.filePath(QStringLiteral("share/circle-shooter/translations/circle-shooter_en.qm")));
        EXPECT_TRUE(catalogue.open(QIODevice::WriteOnly));
        catalogue.write(DamagedCatalogue());
    }
    QTemporaryDir prefix;
    const QString game = prefix.filePath(QStringLiteral("games/circle-shooter"));
};

TEST(EndToEnd, ADamagedCatalogueBesideTheGameIsNotRead) {
    const TPrefixWithDamagedCatalogue installed;
    const TXServer server;
    ASSERT_TRUE(server.Running());
    TGame game(server, QStringList(),
               WithWaves(DesktopEnvironment(server, QStringLiteral("en_US.UTF-8")), TWaves::QuickCatch),
               installed.game);
    ASSERT_TRUE(game.WaitForWindow(QStringLiteral("Circle Shooter"))) << "not the game's own English caption";
    game.Focus();
    ASSERT_TRUE(game.WaitForReport(QuickCatchPatienceMs)) << "no monster caught the player";
    EXPECT_TRUE(game.CopyReport().contains(QStringLiteral("You have been eaten!")));
    game.AnswerReport(QStringLiteral("n"));
    EXPECT_EQ(game.WaitForExit(), 0);
}

}  // namespace
