// Play allocates nothing after start-up: frames with shapes, texts and the way to the screen,
// and a few seconds of the real event loop with input, kills and reports, recorded or not.
#include <gtest/gtest.h>

#include <QBackingStore>
#include <QEventLoop>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>

#include "allocation_count.h"
#include "busy_play.h"
#include "game/game.h"
#include "game_window.h"
#include "play_again.h"
#include "platform/bitmap.h"
#include "window/recorded_play.h"

namespace {

// The worst a frame can hold: every monster and bullet, the pause text, the bar, the count.
void FillTheField() {
    monsterCount = MaxMonsters;
    for (std::int32_t k = 1; k <= MaxMonsters; ++k) {
        monsters[static_cast<std::size_t>(k)] =
            Tmonster{.dx = 20, .dy = -15, .radius = 6 + k % 25, .speed = 3, .x = 2.0 * k,
                     .y = 1.3 * k, .color = k % 2 ? clRed : clGreen};
    }
    bulletCount = MaxBullets;
    for (std::int32_t k = 1; k <= MaxBullets; ++k) {
        bullets[static_cast<std::size_t>(k)] =
            Tbullet{.age = 0, .x = k % 600 + 0.3, .y = k % 397 + 0.6, .vx = 0, .vy = 0};
    }
    paused = true;
    reloading = true;
    reloadTimer = 700;
    kills = 42;
}

// The offscreen platform's presentation (its backing store's flush) makes a region at every
// call; that much a frame may allocate here, counted on its own. On X11 the frames go round
// it, and nothing is allocated at all.
long AllocationsOfOneFlush(TForm& form) {
    const QRegion whole(form.rect());
    form.backingStore()->flush(whole, form.windowHandle());
    const TAllocationCount count;
    form.backingStore()->flush(whole, form.windowHandle());
    return count.Count();
}

TEST_F(GameWindow, FramesAfterTheFirstAllocateNothing) {
    form->SetSimulationTimer(false);
    FillTheField();
    form->Timer1Timer();
    const long perFlush = AllocationsOfOneFlush(*form);
    long allocations = 0;
    constexpr int Frames = 200;
    for (int frame = 0; frame < Frames; ++frame) {
        for (std::int32_t k = 1; k <= MaxMonsters; ++k) monsters[static_cast<std::size_t>(k)].x += 0.5;
        reloadTimer = static_cast<std::uint32_t>(frame * 7);
        kills = frame * 3;  // new digits in every frame, all inside the field
        const TAllocationCount count;
        form->Timer1Timer();  // the scene into the buffer, and the buffer onto the screen
        allocations += count.Count();
    }
    EXPECT_EQ(allocations, Frames * perFlush);
}

// The event loop for a given time: timers, input and paint as the program runs them. The loop
// and its end are made before it runs, so that a count around Run sees only what runs in it.
class TTimedEventLoop {
public:
    explicit TTimedEventLoop(std::chrono::milliseconds time) {
        end_.setSingleShot(true);
        end_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&end_, &QTimer::timeout, &loop_, &QEventLoop::quit);
        end_.start(time);
    }
    void Run() { loop_.exec(); }

private:
    QEventLoop loop_;
    QTimer end_;
};

void RunEventLoop(std::chrono::milliseconds time) { TTimedEventLoop(time).Run(); }

// The scripted player's input through the window's own handlers, as the window system gives it.
class TFormControls final : public TBusyControls {
public:
    explicit TFormControls(TForm1& form) : form_(form) {}
    void KeyDown(std::int32_t key) override { form_.OnKeyDown(key); }
    void KeyUp(std::int32_t key) override { form_.OnKeyUp(key); }
    void MouseDown(TMouseButton button, std::int32_t x, std::int32_t y) override {
        form_.OnMouseDown(button, x, y);
    }
    void MouseMove(std::int32_t x, std::int32_t y) override { form_.OnMouseMove(x, y); }

private:
    TForm1& form_;
};

// Made before the application, as the game's buffer is: its pixels take the dots per inch Qt
// assumes with no screen, which need not be the screen's.
std::unique_ptr<TBitmap> bitmapOlderThanTheApplication = [] {
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->SetSize(200, 40);
    return bitmap;
}();

// A text laid out in advance is not laid out again at its first drawing, whatever the
// density the bitmap was made with.
TEST(TextsOnABitmapOlderThanTheApplication, AllocateNothingOncePrepared) {
    const std::unique_ptr<TBitmap> bitmap = std::move(bitmapOlderThanTheApplication);
    TCanvas& canvas = bitmap->Canvas();
    canvas.PrepareText("0123456789");
    canvas.TextOut(0, 0, "0");  // the painter on the bitmap opens here
    long allocations = 0;
    {
        const TAllocationCount count;
        canvas.TextOut(0, 0, "123456789");
        allocations = count.Count();
    }
    EXPECT_EQ(allocations, 0);
}

// Plain play, and play recorded into a file: neither allocates.
class PlayInTheEventLoop : public GameWindow, public testing::WithParamInterface<bool> {};

TEST_P(PlayInTheEventLoop, AllocatesNothing) {
    const bool recording = GetParam();
    const QTemporaryDir scratch;
    TPlayAgain services(*form);
    TSeededRandom seeded(7);
    const TRulesHostScope playHost({.services = &services, .random = &seeded});
    TRecordedPlay recorded([](const std::string& problem) { ADD_FAILURE() << problem; });
    if (recording) {
        ASSERT_FALSE(recorded.Prepare(scratch.filePath(QStringLiteral("play.csr")).toStdString(), false, "test"));
    }
    SetUpGame();
    // A row of monsters walking in from the right: the player shoots some, the rest catch it.
    const auto placeRow = [] {
        for (std::int32_t k = 1; k <= 8; ++k) {
            monsters[static_cast<std::size_t>(k)] =
                Tmonster{.dx = -15, .dy = 0, .radius = 12, .speed = 2, .x = player.x + 60.0 + 30 * k,
                         .y = player.y, .color = clRed};
        }
        monsterCount = 8;
    };
    placeRow();
    int ticks = 0;
    int frames = 0;
    int killChanges = 0;
    // The scripted player's input before each tick, in crowded waves, so that monsters die and
    // games end within the time.
    // Recording, the window's handlers and its tick are recorded on their way to the rules.
    if (recording) {
        ASSERT_FALSE(recorded.Attach(services));
    }
    TFormControls controls(*form);
    form->Timer2.OnTimer = [&] {
        if (spawnLevel < 40) spawnLevel = 40;
        GiveBusyInput(ticks++, controls);
        const std::int32_t killsBefore = kills;
        form->Timer2Timer();
        killChanges += kills != killsBefore;
    };
    // A frame's own allocations are those of the offscreen flush, one region or two each time:
    // they are counted apart, and everything else must allocate nothing.
    long frameAllocations = 0;
    form->Timer1.OnTimer = [&] {
        ++frames;
        const TAllocationCount frame;
        form->Timer1Timer();
        frameAllocations += frame.Count();
    };
    // The first frames and glyphs, and the first event of the recording's timer, which writes
    // out what waits every second: Qt's event loop allocates once at the first of it.
    RunEventLoop(std::chrono::milliseconds(1200));
    const long perFlush = AllocationsOfOneFlush(*form);
    const int framesBefore = frames;
    const int ticksBefore = ticks;
    // The waves of the games after the first come from the clock's seed: a row again, so that a
    // game ends in the counted time too.
    placeRow();
    const int reportsBefore = services.reports;
    frameAllocations = 0;
    long allocations = 0;
    {
        TTimedEventLoop play(std::chrono::seconds(2));
        const TAllocationCount count;
        play.Run();
        allocations = count.Count();
    }
    const int framesCounted = frames - framesBefore;
    if (recording) recorded.End();
    // Recorded: the ticks and the input are in the file (a tick and a mouse move or more each).
    if (recording) {
        EXPECT_GT(QFileInfo(scratch.filePath(QStringLiteral("play.csr"))).size(), 3 * (ticks - ticksBefore));
    }

    EXPECT_EQ(allocations - frameAllocations, 0);
    EXPECT_LE(frameAllocations, 2 * framesCounted * perFlush);
    // It was play: the timers ran, monsters died and games ended.
    EXPECT_GT(ticks - ticksBefore, 50);
    EXPECT_GT(framesCounted, 30);
    EXPECT_GT(killChanges, 3);
    EXPECT_GT(services.reports - reportsBefore, 0);
}

INSTANTIATE_TEST_SUITE_P(GameWindow, PlayInTheEventLoop, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& played) { return played.param ? "Recorded" : "Plain"; });

}  // namespace
