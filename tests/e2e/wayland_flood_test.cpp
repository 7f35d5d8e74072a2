// The help box opened and closed as fast as a keyboard can, on Wayland: three games at once, each
// in a compositor of its own, take bursts of F1 and Return for 25 seconds and still run, and
// each ends with status 0 when its window is closed afterwards (with the box open or not: a
// Return that comes before the box has the keyboard leaves it open).
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <array>
#include <memory>

#include "wayland_session.h"

namespace {

constexpr int floodMs = 25000;
constexpr int gamesAtOnce = 3;

// Fifty openings and closings of the help box in one run of wtype.
QString Burst() {
    QString keys;
    for (int k = 0; k < 50; ++k) keys += QStringLiteral("-k F1 -k Return ");
    return keys;
}

struct TPlayer {
    TCompositor compositor;
    TWaylandGame game{compositor};
};

TEST(WaylandBoxFlood, TheHelpBoxOpenedAndClosedAsFastAsKeysComeNeverEndsTheGame) {
    std::array<std::unique_ptr<TPlayer>, gamesAtOnce> players;
    for (auto& player : players) {
        player = std::make_unique<TPlayer>();
        ASSERT_TRUE(player->compositor.Running()) << "no headless compositor with a keyboard and a pointer";
        ASSERT_TRUE(player->game.WaitForWindow()) << player->game.ErrorOutput().toStdString();
        player->game.Focus();
    }
    QElapsedTimer flood;
    flood.start();
    int bursts = 0;
    while (flood.elapsed() < floodMs) {
        for (auto& player : players) player->compositor.StartTyping(Burst());
        for (auto& player : players) player->compositor.WaitForTyping();
        ++bursts;
    }
    SCOPED_TRACE(testing::Message() << bursts << " bursts each");
    for (std::size_t k = 0; k < players.size(); ++k) {
        SCOPED_TRACE(k);
        TWaylandGame& game = players[k]->game;
        ASSERT_TRUE(game.Running()) << "the game ended in the flood: " << game.ErrorOutput().toStdString();
        // Qt's locks used after their window went say so, when the use does not crash.
        EXPECT_FALSE(game.ErrorOutput().contains(QStringLiteral("mutex"))) << game.ErrorOutput().toStdString();
        game.Close();
        EXPECT_EQ(game.WaitForExit(), 0) << game.ErrorOutput().toStdString();
    }
}

}  // namespace
