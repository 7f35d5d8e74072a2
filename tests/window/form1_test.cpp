// The game window: its settings and timers, and real input reaching the game's controls.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <string>
#include <vector>

#include "busy_play.h"
#include "game/game.h"
#include "game/rules_host.h"
#include "game_window.h"
#include "shown_picture.h"
#include "modal_box.h"
#include "pixels.h"
#include "platform/qt_string.h"
#include "window/scene.h"

namespace {

TEST_F(GameWindow, HasTheSettingsOfTheWindowTable) {
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Пародия на Гримпекс"));
    EXPECT_EQ(form->ClientWidth(), 600);
    EXPECT_EQ(form->ClientHeight(), 400);
    EXPECT_EQ(form->pos(), QPoint(293, 105));
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    EXPECT_FALSE(form->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(form->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(form->windowFlags().testFlag(Qt::WindowCloseButtonHint));
}

// The rules reach the window through its services: switched off, the ticks stop while the
// frames go on; switched on, they come again, each as long as the window says.
TEST_F(GameWindow, ServesTheRulesTheSwitchAndLengthOfTheirTicks) {
    TWindowServices& services = WindowServices();
    ASSERT_EQ(&services, form.get());
    EXPECT_EQ(services.TickLength(), 20);
    services.SetSimulationTimer(false);
    const std::uint32_t stopped = levelTimer;  // grows by each tick for 15 s
    QTest::qWait(150);
    EXPECT_EQ(levelTimer, stopped);
    EXPECT_TRUE(form->Timer1.Enabled());
    services.SetSimulationTimer(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return levelTimer > stopped; }, 5000));
    EXPECT_EQ((levelTimer - stopped) % 20, 0u);
}

// Gone, a window gives the rules back to whoever served them before it, and so takes along
// whatever stood before it (a recorder), which would call on a window that is no more.
TEST_F(GameWindow, GoneItGivesTheRulesBackToWhoServedThemBefore) {
    TQuietWindow before;
    const TRulesHostScope host({.services = &before, .random = &random});
    {
        TQuietWindow standingBefore;
        TForm1 another;
        EXPECT_EQ(&WindowServices(), &another);
        rules_host::Install({.services = &standingBefore, .random = RulesHost().random});
    }
    EXPECT_EQ(&WindowServices(), &before);
    EXPECT_EQ(RulesHost().random, &random);
}

TEST_F(GameWindow, TimersDriveTheTickAndTheFrame) {
    // Ticks move the spawn clock; frames fill the window with the field.
    const std::uint32_t before = spawnTimer;
    EXPECT_TRUE(QTest::qWaitFor([&] { return spawnTimer >= before + 100; }, 5000));
    QTest::qWait(100);
    const QImage shown = ShownPicture(*form);
    EXPECT_EQ(FromPixel(shown.pixel(285, 266)), clBlack);
    EXPECT_EQ(FromPixel(shown.pixel(100, 300)), clWhite);
}

struct TKeyStep {
    bool press;
    Qt::Key key;
    bool repeat = false;
};

struct TKeyCase {
    const char* what;
    std::vector<TKeyStep> steps;
    std::int32_t dirX, dirY;
    bool reloading, paused;
};

TEST_F(GameWindow, KeysReachTheControls) {
    const TKeyCase cases[] = {
        {"W walks up", {{true, Qt::Key_W}}, 0, -1, false, false},
        {"W and D walk up and right", {{true, Qt::Key_W}, {true, Qt::Key_D}}, 1, -1, false, false},
        {"S, then W and its release: down again",
         {{true, Qt::Key_S}, {true, Qt::Key_W}, {false, Qt::Key_W}}, 0, 1, false, false},
        {"Space let go", {{true, Qt::Key_Space}, {false, Qt::Key_Space}}, 0, 0, false, false},
        {"P pauses", {{true, Qt::Key_P}, {false, Qt::Key_P}}, 0, 0, false, true},
        {"Escape pauses", {{true, Qt::Key_Escape}, {false, Qt::Key_Escape}}, 0, 0, false, true},
        {"Pause pauses", {{true, Qt::Key_Pause}, {false, Qt::Key_Pause}}, 0, 0, false, true},
        {"P held: every repeat toggles",
         {{true, Qt::Key_P}, {false, Qt::Key_P, true}, {true, Qt::Key_P, true}}, 0, 0, false, false},
    };
    for (const TKeyCase& c : cases) {
        SCOPED_TRACE(c.what);
        SetUpGame();
        form->SetSimulationTimer(true);
        player.ammo = 5;  // so that Space reloads
        for (const TKeyStep& step : c.steps) {
            QTest::simulateEvent(window, step.press, step.key, Qt::NoModifier, QString(), step.repeat);
        }
        EXPECT_EQ(player.dirX, c.dirX);
        EXPECT_EQ(player.dirY, c.dirY);
        EXPECT_EQ(reloading, c.reloading);
        EXPECT_EQ(paused, c.paused);
        EXPECT_EQ(form->Timer2.Enabled(), !c.paused);
    }
}

// X11 repeats a held key as release and press pairs; a release among them would start the
// reload over, and holding Space would never refill the magazine.
TEST_F(GameWindow, RepeatsOfAHeldSpaceKeepTheReloadGoing) {
    player.ammo = 5;
    QTest::simulateEvent(window, true, Qt::Key_Space, Qt::NoModifier, QString(), false);
    reloadTimer = 600;
    for (int i = 0; i < 3; ++i) {
        QTest::simulateEvent(window, false, Qt::Key_Space, Qt::NoModifier, QString(), true);
        QTest::simulateEvent(window, true, Qt::Key_Space, Qt::NoModifier, QString(), true);
    }
    EXPECT_TRUE(reloading);
    EXPECT_GE(reloadTimer, 600u);
}

TEST_F(GameWindow, MouseAimsAndTheLeftButtonFires) {
    QTest::mouseMove(window, QPoint(350, 266));
    EXPECT_EQ(player.mouseX, 350);
    EXPECT_EQ(player.mouseY, 266);
    EXPECT_EQ(player.aimX, 22);
    EXPECT_EQ(player.aimY, 0);

    QTest::mouseClick(window, Qt::RightButton, Qt::NoModifier, QPoint(350, 266));
    QTest::mouseClick(window, Qt::MiddleButton, Qt::NoModifier, QPoint(350, 266));
    EXPECT_EQ(player.ammo, 12);
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, QPoint(350, 266));
    EXPECT_EQ(player.ammo, 11);
    EXPECT_EQ(shots, 1);
}

TEST_F(GameWindow, F1PausesAndShowsTheHelpBox) {
    QString caption;
    QString text;
    WhenBoxOpens([&](QMessageBox& box) {
        caption = box.windowTitle();
        text = box.text();
        box.button(QMessageBox::Ok)->click();
    });
    QTest::keyClick(window, Qt::Key_F1);
    EXPECT_EQ(caption, QStringLiteral("Справка"));
    EXPECT_EQ(text, ToQString(HelpText)
                        .replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("Escape,P- пауза")));
    EXPECT_TRUE(paused);
    EXPECT_FALSE(form->Timer2.Enabled());
}

// How the window comes and goes, told by Qt: another window of the program taking the focus,
// the window hidden, another program taking the keyboard. Each pauses or not, and lets go of the
// keys held (walking and reloading) or not, as the inputs the window makes of it say.
struct TComingAndGoingCase {
    const char* what;
    void (*leave)(TForm1& form);
    bool pauses;
    bool releasesKeys;
    friend void PrintTo(const TComingAndGoingCase& c, std::ostream* out) { *out << c.what; }
};

class ComingAndGoing : public GameWindow, public testing::WithParamInterface<TComingAndGoingCase> {};

TEST_P(ComingAndGoing, PausesAndLetsGoOfHeldKeysAsItsKindDoes) {
    player.ammo = 5;
    QTest::simulateEvent(window, true, Qt::Key_D, Qt::NoModifier, QString(), false);
    QTest::simulateEvent(window, true, Qt::Key_Space, Qt::NoModifier, QString(), false);
    ASSERT_EQ(player.dirX, 1);
    ASSERT_TRUE(reloading);
    GetParam().leave(*form);
    EXPECT_EQ(paused, GetParam().pauses);
    EXPECT_EQ(form->Timer2.Enabled(), !GetParam().pauses);
    // A release that goes elsewhere must not leave the player walking.
    EXPECT_EQ(heldD, !GetParam().releasesKeys);
    EXPECT_EQ(player.dirX, GetParam().releasesKeys ? 0 : 1);
    EXPECT_EQ(reloading, !GetParam().releasesKeys);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ComingAndGoing, testing::Values(
    TComingAndGoingCase{"another_window_of_the_program",
                        [](TForm1&) {
                            QWidget other;
                            other.show();
                            QApplication::setActiveWindow(&other);
                        },
                        true, true},
    // Hidden, the window loses the keyboard too.
    TComingAndGoingCase{"hidden", [](TForm1& form) { form.hide(); }, true, true},
    TComingAndGoingCase{"another_program_takes_the_keyboard",
                        [](TForm1&) { QApplication::setActiveWindow(nullptr); }, false, true}),
    [](const testing::TestParamInfo<TComingAndGoingCase>& param) {
        return std::string(param.param.what);
    });

// Without a window manager no focus event may come when a box opens; the box lets go anyway.
TEST_F(GameWindow, OpeningABoxLetsGoOfHeldKeysWithoutAnyFocusEvent) {
    form->OnDeactivate = nullptr;
    player.ammo = 5;
    QTest::simulateEvent(window, true, Qt::Key_A, Qt::NoModifier, QString(), false);
    QTest::simulateEvent(window, true, Qt::Key_Space, Qt::NoModifier, QString(), false);
    ASSERT_EQ(player.dirX, -1);
    bool heldInTheBox = true;
    WhenBoxOpens([&](QMessageBox& box) {
        heldInTheBox = heldA || player.dirX != 0 || reloading;
        box.button(QMessageBox::Ok)->click();
    });
    QTest::simulateEvent(window, true, Qt::Key_F1, Qt::NoModifier, QString(), false);
    EXPECT_FALSE(heldInTheBox);
    EXPECT_EQ(player.dirX, 0);
    EXPECT_FALSE(reloading);
}

TEST_F(GameWindow, HidingPausesTheGame) {
    form->hide();
    EXPECT_TRUE(paused);
    EXPECT_FALSE(form->Timer2.Enabled());
}

TEST_F(GameWindow, AnotherProgramTakingTheKeyboardLetsGoOfHeldKeysButPlaysOn) {
    player.ammo = 5;
    QTest::simulateEvent(window, true, Qt::Key_D, Qt::NoModifier, QString(), false);
    QTest::simulateEvent(window, true, Qt::Key_Space, Qt::NoModifier, QString(), false);
    ASSERT_EQ(player.dirX, 1);
    ASSERT_TRUE(reloading);
    QApplication::setActiveWindow(nullptr);
    EXPECT_EQ(player.dirX, 0);
    EXPECT_FALSE(heldD);
    EXPECT_FALSE(reloading);
    EXPECT_FALSE(paused);
    EXPECT_TRUE(form->Timer2.Enabled());
}

// Black pixels where "[paused]" stands in the window's picture.
int PauseTextPixels(TForm& form) {
    const QImage shown = ShownPicture(form);
    int black = 0;
    for (int y = 180; y < 225; ++y) {
        for (int x = 230; x < 380; ++x) black += FromPixel(shown.pixel(x, y)) == clBlack;
    }
    return black;
}

TEST_F(GameWindow, FramesKeepComingWhileTheReportIsOpenAndYesStartsANewGame) {
    monsterCount = 1;
    monsters[1] = Tmonster{.dx = 0, .dy = 15, .radius = 10, .speed = 3, .x = player.x,
                           .y = player.y, .color = clRed};
    bool drawnWhileOpen = false;
    bool pausedWhileOpen = false;
    WhenBoxOpens([&](QMessageBox& box) {
        // The box takes the focus from the window, whose deactivation pauses the game; a frame
        // drawn since shows the pause over the frozen scene with the catching monster.
        pausedWhileOpen = QTest::qWaitFor([] { return paused; }, 5000);
        drawnWhileOpen = QTest::qWaitFor([&] {
            return PauseTextPixels(*form) > 20 && FromPixel(ShownPicture(*form).pixel(290, 266)) == clRed;
        }, 5000);
        box.button(QMessageBox::Yes)->click();
    });
    form->Timer2Timer();
    EXPECT_TRUE(pausedWhileOpen);
    EXPECT_TRUE(drawnWhileOpen);
    EXPECT_EQ(monsterCount, 0);
    EXPECT_FALSE(paused);
    EXPECT_TRUE(form->Timer2.Enabled());
}

// While nothing can change the picture the drawing timer is held: no frame, no wake-up, neither
// paused nor behind the help box. Whatever may change it (a key, the box closing) brings frames
// again, and play brings them at the drawing timer's pace.
TEST_F(GameWindow, AStillGameNeitherDrawsNorWakes) {
    int frames = 0;
    int ticks = 0;
    form->Timer1.OnTimer = [&, draw = std::move(form->Timer1.OnTimer)] {
        ++frames;
        draw();
    };
    form->Timer2.OnTimer = [&, tick = std::move(form->Timer2.OnTimer)] {
        ++ticks;
        tick();
    };
    QTest::qWait(300);
    EXPECT_GT(frames, 4) << "play draws";

    QTest::keyClick(window, Qt::Key_P);
    EXPECT_TRUE(QTest::qWaitFor([&] { return PauseTextPixels(*form) > 20; }, 2000));
    QTest::qWait(100);  // a frame that finds nothing new holds the timer
    EXPECT_TRUE(form->Timer1.Held());
    frames = ticks = 0;
    QTest::qWait(1000);
    EXPECT_EQ(frames, 0) << "paused";
    EXPECT_EQ(ticks, 0);

    // A key that changes nothing on the field: one look, and held again.
    QTest::keyClick(window, Qt::Key_W);
    QTest::qWait(200);
    EXPECT_GE(frames, 1);
    EXPECT_LE(frames, 3);
    EXPECT_TRUE(form->Timer1.Held());

    // Behind the help box: the box's own frames only at first, then nothing until it closes.
    int framesBehindTheBox = -1;
    WhenBoxOpens([&](QMessageBox& box) {
        QTest::qWait(200);
        frames = 0;
        QTest::qWait(1000);
        framesBehindTheBox = frames;
        box.button(QMessageBox::Ok)->click();
    });
    QTest::keyClick(window, Qt::Key_F1);
    EXPECT_EQ(framesBehindTheBox, 0);
    frames = 0;
    QTest::qWait(200);
    EXPECT_GE(frames, 1) << "the box closed";

    QTest::keyClick(window, Qt::Key_P);
    frames = 0;
    QTest::qWait(600);
    EXPECT_GT(frames, 10) << "play again";
    EXPECT_GT(ticks, 20);
}

}  // namespace
