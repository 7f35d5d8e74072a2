// A game recorded in the window: the window's input reaches the file on its way to the rules, and
// what waits there is written out within a second even while the game stands paused.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <string>
#include <vector>

#include "game/game.h"
#include "game_window.h"
#include "replay/reader.h"
#include "window/recorded_play.h"

namespace {

// A write that fails during play fails the test.
void ShouldNotFail(const std::string& problem) { ADD_FAILURE() << problem; }

// The whole items of the file as it is now, the program still writing it.
std::vector<TReplayItem> ItemsIn(const std::string& path) {
    std::vector<TReplayItem> items;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return items;
    TReplayReader reader(file);
    TReplayItem item;
    if (reader.ReadHeader() == std::nullopt) {
        while (reader.Next(item)) items.push_back(item);
    }
    std::fclose(file);
    return items;
}

// Paused a moment after the start, long before the first check: no more items come, and a
// kill now must not take the ticks before the pause with it.
TEST_F(GameWindow, ARecordingPausedEarlyHasItsItemsInTheFileWithinASecond) {
    const QTemporaryDir scratch;
    const std::string path = scratch.filePath(QStringLiteral("paused.csr")).toStdString();
    const TRulesHostScope givenBack(RulesHost());  // what the recording replaces
    TRecordedPlay recorded(ShouldNotFail);
    ASSERT_FALSE(recorded.Prepare(path, false, "test"));
    ASSERT_FALSE(recorded.Attach(*form));
    QTest::qWait(200);
    QTest::keyClick(window, Qt::Key_P);
    ASSERT_TRUE(paused);
    QTest::qWait(static_cast<int>(MaxBlockAge) + 300);

    const std::vector<TReplayItem> items = ItemsIn(path);
    recorded.End();
    std::size_t ticks = 0;
    for (const TReplayItem& item : items) ticks += item.kind == TItemKind::Tick;
    EXPECT_GE(ticks, 5u);
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items.back().kind, TItemKind::KeyUp);  // P, let go: the window's own input
    EXPECT_EQ(items.back().key, KeyP);
}

// While a game records into a file it holds it: another one given --force is told that the file
// is in use, before its game starts and as it starts, and the first one's recording goes on in
// the file to its end. Each system holds the file its own way.
TEST_F(GameWindow, ARecordingGameKeepsItsFileFromAnotherWithForce) {
    const QTemporaryDir scratch;
    const std::string path = scratch.filePath(QStringLiteral("held.csr")).toStdString();
    const TRulesHostScope givenBack(RulesHost());  // what the recording replaces
    TRecordedPlay first(ShouldNotFail);
    ASSERT_FALSE(first.Prepare(path, false, "test"));
    ASSERT_FALSE(first.Attach(*form));
    TRecordedPlay second(ShouldNotFail);
    EXPECT_EQ(second.Prepare(path, true, "test"), "the file is in use by another program");
    EXPECT_EQ(second.Attach(*form), "the file is in use by another program");
    QTest::qWait(100);
    EXPECT_TRUE(first.End());

    const std::vector<TReplayItem> items = ItemsIn(path);
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items.back().kind, TItemKind::End);
}

}  // namespace
