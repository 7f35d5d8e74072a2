// Frames that draw and send only what changed show exactly what drawing the whole scene shows,
// frame by frame over scripted busy play with kills, reloads, pauses, the help box and new games.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTest>
#include <sys/resource.h>
#include <unistd.h>
#include <cstdint>
#include <string>

#include "busy_play.h"
#include "game/controls.h"
#include "game/game.h"
#include "game_window.h"
#include "platform/pixel_tally.h"
#include "shown_picture.h"
#include "window/scene.h"

namespace {

class DamageTrackedFrames : public GameWindow {
protected:
    DamageTrackedFrames() {
        form->Timer1.SetEnabled(false);
        form->Timer2.SetEnabled(false);
        SetUpGame();
        whole.SetSize(FieldWidth, FieldHeight);
        whole.SetPixelRatio(form->PixelRatio());
    }

    // The picture that drawing the whole scene from the present state gives.
    const QImage& WholeDrawing() {
        DrawScene(whole.Canvas());
        return whole.Image();
    }

    // The window's picture once events have reached it (on X11 the server's news that it has
    // read a segment, without which no segment is free) and the frames since have sent what they
    // still owed; frames with nothing new send nothing else.
    QImage Shown() {
        const QImage expected = WholeDrawing();
        QImage shown;
        (void)QTest::qWaitFor([&] {
            form->Timer1Timer();
            shown = ShownPicture(*form).convertToFormat(QImage::Format_RGB32);
            return shown == expected.copy(QRect(QPoint(0, 0), shown.size()));
        }, 2000);
        return shown;
    }

    // `ticks` ticks of busy play, with a frame after two ticks of every three (30 ms against 20)
    // and the window's events let in now and then.
    void PlayBusily(std::int64_t ticks) {
        for (std::int64_t t = 0; t < ticks; ++t) {
            GiveBusyInput(t);
            form->Timer2Timer();
            if (t % 3 == 2) continue;
            form->Timer1Timer();
            if (t % 7 == 0) QCoreApplication::processEvents();
        }
    }

    TQuietWindow services;  // the test itself drives ticks and frames
    TSeededRandom seeded{2026};
    TRulesHostScope quietHost{{.services = &services, .random = &seeded}};
    TBitmap whole;
};

// Where two pictures of the same size differ, for the message of a failure.
std::string Difference(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return "sizes differ";
    QRect around;
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) == b.pixel(x, y)) continue;
            ++count;
            around |= QRect(x, y, 1, 1);
        }
    }
    return std::to_string(count) + " pixels differ, within x " + std::to_string(around.left()) + " to " +
           std::to_string(around.right()) + ", y " + std::to_string(around.top()) + " to " +
           std::to_string(around.bottom());
}

// What the player does at tick t besides the busy play: pauses, opens the help box, resumes.
void Interrupt(TForm1& form, std::int64_t t) {
    if (t % 300 == 150 || t % 300 == 170) form.FormKeyDown(KeyP);  // paused for 20 ticks
    if (t % 700 == 400) form.FormKeyDown(KeyF1);                   // the help box pauses
    if (t % 700 == 430) form.FormKeyDown(KeyEscape);
    if (t % 500 == 250) form.FormHide();
    if (t % 500 == 260) form.FormKeyDown(KeyPause);
}

TEST_F(DamageTrackedFrames, AreThePictureOfTheWholeScene) {
    constexpr std::int64_t Ticks = 4000;
    int frames = 0;
    int screensCompared = 0;
    int killsSeen = 0;
    bool reloaded = false;
    for (std::int64_t t = 0; t < Ticks; ++t) {
        if (spawnLevel < 30) spawnLevel = 30;  // crowded waves: kills and caught players
        Interrupt(*form, t);
        if (!paused) GiveBusyInput(t);
        const std::int32_t killsBefore = kills;
        if (!paused) form->Timer2Timer();
        killsSeen += kills > killsBefore;
        reloaded = reloaded || reloading;
        // Frames at the drawing timer's pace, two ticks or one apart, and now and then none for
        // a while, so that the window system's news lag behind.
        if (t % 3 == 2) continue;
        form->Timer1Timer();
        ++frames;
        ASSERT_TRUE(buffer->Image() == WholeDrawing())
            << "frame " << frames << ", tick " << t << ": " << Difference(buffer->Image(), whole.Image());
        if (t % 7 == 0) QCoreApplication::processEvents();
        if (t % 50 == 0) {
            const QImage shown = Shown();
            // The offscreen platform hands out the window's size in device pixels, which at a
            // ratio of 2 is the top-left quarter.
            const QImage expected = WholeDrawing().copy(QRect(QPoint(0, 0), shown.size()));
            ASSERT_TRUE(shown == expected) << "on the screen, tick " << t << ": " << Difference(shown, expected);
            ++screensCompared;
        }
    }
    // It was the play the test is about.
    EXPECT_GT(frames, 2500);
    EXPECT_GT(screensCompared, 50);
    EXPECT_GT(killsSeen, 20);
    EXPECT_GT(services.reports, 3);
    EXPECT_GT(services.helpBoxes, 3);
    EXPECT_TRUE(reloaded);
}

// However many pictures the window system has in flight, a frame of busy play draws, copies and
// sends its own changes and not those of the frames before it: over many frames the pixels
// filled (the background of each changed part, and the boxes in it) stay near the pixels
// changed, each changed pixel is copied at most twice (into the window system's memory and into
// the presenter's picture for repaints) and, on X11, named to the window system at most once.
TEST_F(DamageTrackedFrames, TouchOnlyWhatTheyChange) {
    spawnLevel = 30;
    form->Timer1Timer();  // the first frame is whole
    (void)Shown();
    const TPixelTally before = pixelTally;
    PlayBusily(1500);
    const auto since = [&before](std::uint64_t TPixelTally::*count) { return pixelTally.*count - before.*count; };
    const std::uint64_t changed = since(&TPixelTally::changed);
    ASSERT_GT(changed, 1000u * 1000u);  // a million pixels: busy enough to tell
    EXPECT_LE(since(&TPixelTally::filled), changed * 3 / 2);
    EXPECT_LE(since(&TPixelTally::copied), changed * 2);
    // Qt's backing store, where nothing better is at hand, flushes the whole client area.
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        EXPECT_LE(since(&TPixelTally::sent), changed);
    }
}

// The memory the window system reads the pictures from is all in place before play: a page of
// it that came in at its first use would cost a fault in the middle of a frame, and the
// segments hold many pictures' worth of pages. A few faults come from elsewhere (the event
// loop), fewer than the pages of one picture.
TEST_F(DamageTrackedFrames, FaultInNoPageOnceShown) {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "AddressSanitizer's fake stacks and shadow memory fault in by the thousand";
#endif
#endif
    spawnLevel = 30;
    form->Timer1Timer();
    (void)Shown();
    const auto faults = [] {
        rusage usage{};
        getrusage(RUSAGE_THREAD, &usage);
        return usage.ru_minflt;
    };
    const long before = faults();
    PlayBusily(600);
    const long picturePages = static_cast<long>(buffer->Image().sizeInBytes()) / sysconf(_SC_PAGESIZE);
    EXPECT_LT(faults() - before, picturePages);
}

}  // namespace
