// Pictures shown through the game's own surface on Wayland, read back from the compositor's
// screen with grim: each is the picture drawn, after changes of a few parts only, at an output
// scale of 1 and 2, through the game window's own frames and below Qt's own title bar; none go
// out while the window is not shown, and none allocates but inside libwayland.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <optional>

#include "allocation_count.h"
#include "game/game.h"
#include "game_window.h"
#include "platform/bitmap.h"
#include "platform/damage.h"
#include "platform/wayland/exit.h"
#include "outside_program.h"
#include "platform/wayland/presenter.h"
#include "run_to_end.h"
#include "sway_tree.h"
#include "window/scene.h"

namespace {

constexpr int patienceMs = 10000;

std::optional<QString> Run(const QString& program, const QStringList& arguments) {
    return RunToEnd(program, arguments, QProcessEnvironment::systemEnvironment(), patienceMs);
}

bool Sway(const QString& command) {
    const std::optional<QString> answer = Run(OutsideProgram("swaymsg", "sway"), {command});
    return answer && !answer->contains(QStringLiteral("\"success\": false"));
}

// The window of this process as sway has it.
std::optional<QJsonObject> OwnWindow() {
    const QString tree = Run(OutsideProgram("swaymsg", "sway"), {QStringLiteral("-t"), QStringLiteral("get_tree")})
                             .value_or(QString());
    for (const QJsonObject& window : SwayWindows(QJsonDocument::fromJson(tree.toUtf8()).object())) {
        if (window.value(QStringLiteral("pid")).toInteger() == QCoreApplication::applicationPid()) return window;
    }
    return std::nullopt;
}

// The client area as the screen now has it, at the output's scale: in the room sway gives the
// window, below the title bar that Qt draws where sway draws none.
QImage ShownClientArea(const QWidget& widget) {
    const std::optional<QJsonObject> window = OwnWindow();
    if (!window) return QImage();
    const QMargins frame = widget.windowHandle()->frameMargins();
    const QRect area(SwayRoom(*window).topLeft() + QPoint(frame.left(), frame.top()), widget.size());
    const QTemporaryDir scratch;
    const QString path = scratch.filePath(QStringLiteral("screen.png"));
    const QString geometry =
        QStringLiteral("%1,%2 %3x%4").arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height());
    if (!Run(OutsideProgram("grim", "grim"), {QStringLiteral("-g"), geometry, path})) return QImage();
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

// The first pixel where the screen differs from the picture; none when it shows the picture.
std::optional<QPoint> FirstDifference(const QImage& shown, const QImage& picture) {
    if (shown.size() != picture.size()) return QPoint(-1, -1);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if ((shown.pixel(x, y) & 0xFFFFFF) != (picture.pixel(x, y) & 0xFFFFFF)) return QPoint(x, y);
        }
    }
    return std::nullopt;
}

// Reads the screen, letting the program's events run in between, until it shows the picture or
// ten seconds have passed; where it differed last.
std::optional<QPoint> DifferenceWhenShown(const QWidget& widget, const QImage& picture) {
    QElapsedTimer waited;
    waited.start();
    std::optional<QPoint> difference = FirstDifference(ShownClientArea(widget), picture);
    while (difference && waited.elapsed() < patienceMs) {
        QTest::qWait(30);
        difference = FirstDifference(ShownClientArea(widget), picture);
    }
    return difference;
}

// The same, and again once the compositor has drawn the whole window anew from the buffer it
// holds: it draws only the damage of a frame, so a buffer that is wrong outside the damage
// would show only then.
std::optional<QPoint> DifferenceOnScreen(const QWidget& widget, const QImage& picture) {
    if (const std::optional<QPoint> difference = DifferenceWhenShown(widget, picture)) return difference;
    const QString window = QStringLiteral("[pid=%1] ").arg(QCoreApplication::applicationPid());
    if (!Sway(window + QStringLiteral("opacity 0.5")) || !Sway(window + QStringLiteral("opacity 1"))) {
        return QPoint(-1, -1);
    }
    return DifferenceWhenShown(widget, picture);
}

// Gives the picture to the presenter as the form does: again, once the program's events have
// run, while the compositor holds every buffer.
bool PresentWhenTaken(TWaylandPresenter& presenter, TBitmap& bitmap, const TDamage& damage) {
    QElapsedTimer waited;
    waited.start();
    while (!presenter.Present(bitmap, QPoint(), damage)) {
        if (waited.elapsed() >= patienceMs) return false;
        QTest::qWait(5);
    }
    return true;
}

std::string Where(const std::optional<QPoint>& difference) {
    return difference ? QStringLiteral("differs at %1, %2").arg(difference->x()).arg(difference->y()).toStdString()
                      : std::string();
}

// Sets the output's scale and waits until the window has it.
bool ScaleTheOutput(const QWidget& window, int scale) {
    if (!Sway(QStringLiteral("output HEADLESS-1 scale %1").arg(scale))) return false;
    QElapsedTimer waited;
    waited.start();
    while (window.devicePixelRatio() != scale && waited.elapsed() < patienceMs) QTest::qWait(30);
    return window.devicePixelRatio() == scale;
}

// One frame's changes: up to two rectangles filled with a colour, in field pixels. Some frames
// are followed at once by the next, before the compositor has shown them.
struct TChange {
    TRect first;
    TRect second;
    TColor color;
    bool seen;  // the screen is read before the next change
};

constexpr TChange changes[] = {
    {{10, 10, 60, 40}, {}, clRed, true},
    {{500, 300, 600, 400}, {}, clBlue, true},
    {{200, 100, 260, 160}, {}, clGreen, false},
    {{220, 120, 400, 200}, {0, 0, 600, 3}, clYellow, true},
    {{300, 0, 303, 400}, {}, clMaroon, false},
    {{100, 350, 110, 360}, {}, clBlack, false},
    {{590, 0, 600, 10}, {40, 200, 90, 260}, clRed, true},
    {{0, 390, 600, 400}, {}, clGreen, true},
    {{250, 150, 350, 250}, {}, clBlack, true},
    {{260, 160, 340, 240}, {}, clWhite, true},
};

QRect DevicePixels(const TRect& rect, int scale) {
    return QRect(rect.Left * scale, rect.Top * scale, (rect.Right - rect.Left) * scale,
                 (rect.Bottom - rect.Top) * scale);
}

class WaylandPresenter : public testing::TestWithParam<int> {};

// Each buffer gets what changed in the frames it missed: one left out would show an old part.
TEST_P(WaylandPresenter, ShowsEveryPictureAsDrawnWhenOnlyPartsOfItChange) {
    const int scale = GetParam();
    QWidget window;
    window.setFixedSize(600, 400);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(ScaleTheOutput(window, scale));
    TBitmap bitmap;
    bitmap.SetPixelRatio(scale);
    bitmap.SetSize(600, 400);
    TCanvas& canvas = bitmap.Canvas();
    canvas.Ellipse(100, 100, 300, 300);
    const std::unique_ptr<TWaylandPresenter> presenter =
        TWaylandPresenter::ForWindow(window, QSize(600, 400) * scale, scale);
    ASSERT_TRUE(presenter);
    TDamage damage;
    damage.SetWhole(bitmap.Image().size());
    EXPECT_TRUE(PresentWhenTaken(*presenter, bitmap, damage));
    EXPECT_EQ(DifferenceOnScreen(window, bitmap.Image()), std::nullopt) << "the first picture";
    for (std::size_t k = 0; k < std::size(changes); ++k) {
        SCOPED_TRACE(k);
        const TChange& change = changes[k];
        canvas.Brush.Color = change.color;
        damage.Clear();
        for (const TRect& rect : {change.first, change.second}) {
            canvas.FillRect(rect);
            damage.Add(DevicePixels(rect, scale));
        }
        EXPECT_TRUE(PresentWhenTaken(*presenter, bitmap, damage));
        if (change.seen) {
            const std::optional<QPoint> difference = DifferenceOnScreen(window, bitmap.Image());
            EXPECT_EQ(difference, std::nullopt) << Where(difference);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, WaylandPresenter, testing::Values(1, 2),
                         [](const testing::TestParamInfo<int>& scale) { return "scale" + std::to_string(scale.param); });

// A window of 600 × 400 on the screen with a presenter of its own, showing a first picture.
class WaylandOwnSurface : public testing::Test {
protected:
    void SetUp() override {
        window.setFixedSize(600, 400);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        bitmap.SetSize(600, 400);
        bitmap.Canvas().Ellipse(100, 100, 300, 300);
        presenter = TWaylandPresenter::ForWindow(window, QSize(600, 400), 1);
        ASSERT_TRUE(presenter);
        damage.SetWhole(bitmap.Image().size());
        EXPECT_TRUE(PresentWhenTaken(*presenter, bitmap, damage));
        ASSERT_EQ(DifferenceWhenShown(window, bitmap.Image()), std::nullopt) << "the first picture";
    }

    // The next picture: a change at a place of its own, and one more at the top.
    void PresentAChange(int frame) {
        TCanvas& canvas = bitmap.Canvas();
        canvas.Brush.Color = frame % 2 ? clRed : clBlue;
        const TRect moved{frame % 50 * 10, 100, frame % 50 * 10 + 30, 130};
        const TRect count{500, 0, 500 + frame % 100, 30};
        damage.Clear();
        for (const TRect& rect : {moved, count}) {
            canvas.FillRect(rect);
            damage.Add(DevicePixels(rect, 1));
        }
        // While the compositor holds every buffer the picture waits for the next one, whose
        // damage the presenter adds to its own.
        presenter->Present(bitmap, QPoint(), damage);
    }

    QWidget window;
    TBitmap bitmap;
    TDamage damage;
    std::unique_ptr<TWaylandPresenter> presenter;
};

// On a workspace that is not shown the compositor shows none of the window's pictures and
// answers no frame callback: only the pictures up to the next callback but one go out, and the
// last one drawn follows once the window is shown again.
TEST_F(WaylandOwnSurface, NoPicturesGoOutWhileTheWindowIsNotShown) {
    const QString criteria = QStringLiteral("[pid=%1] ").arg(QCoreApplication::applicationPid());
    ASSERT_TRUE(Sway(criteria + QStringLiteral("move to workspace 2")));
    QTest::qWait(300);
    const std::uint64_t before = presenter->Attached();
    for (int frame = 0; frame < 30; ++frame) {
        PresentAChange(frame);
        QTest::qWait(30);
    }
    EXPECT_LE(presenter->Attached() - before, 7u);
    ASSERT_TRUE(Sway(criteria + QStringLiteral("move to workspace 1")));
    const std::optional<QPoint> difference = DifferenceOnScreen(window, bitmap.Image());
    EXPECT_EQ(difference, std::nullopt) << Where(difference);
}

// The way to the screen allocates nothing of the program's own: the main thread allocates
// only inside libwayland, which does so twice for each request it sends (the attach, each
// rectangle of damage, the commit, and at every fourth picture the frame callback, whose object
// is one more), and now and then when its table of object ids grows: far fewer than one
// allocation more for every picture.
TEST_F(WaylandOwnSurface, PicturesGoOutWithNoAllocationButLibwaylandsOwn) {
    int frame = 0;
    QTimer frames;
    QObject::connect(&frames, &QTimer::timeout, [&] { PresentAChange(frame++); });
    frames.start(30);
    QTest::qWait(300);
    const std::uint64_t before = presenter->Attached();
    long allocations = 0;
    {
        QEventLoop loop;
        QTimer::singleShot(2000, &loop, &QEventLoop::quit);
        const TAllocationCount count;
        loop.exec();
        allocations = count.Count();
    }
    const auto pictures = static_cast<long>(presenter->Attached() - before);
    const long callbacks = (pictures + 3) / 4;
    const long requests = pictures * 4 + callbacks;
    EXPECT_GT(pictures, 30) << "pictures did not go out";
    EXPECT_LE(allocations, 2 * requests + callbacks + pictures / 8) << pictures << " pictures";
}

// Monsters, bullets, the bar and the count, moved between frames.
void ChangeTheScene(int step) {
    monsterCount = 30;
    for (std::int32_t k = 1; k <= monsterCount; ++k) {
        monsters[static_cast<std::size_t>(k)] =
            Tmonster{.dx = 10 - k, .dy = k % 7, .radius = 6 + k % 20, .speed = 2,
                     .x = 20.0 * k + 3.5 * step, .y = 13.0 * k + 2.0 * step, .color = k % 2 ? clRed : clGreen};
    }
    bulletCount = 20;
    for (std::int32_t k = 1; k <= bulletCount; ++k) {
        bullets[static_cast<std::size_t>(k)] =
            Tbullet{.age = 0, .x = 29.0 * k + 5 * step, .y = 390.0 - 17 * k, .vx = 0, .vy = 0};
    }
    player.ammo = 12 - step % 12;
    reloading = step % 3 == 1;
    reloadTimer = static_cast<std::uint32_t>(100 * step);
    paused = step % 4 == 2;
    kills = 17 * step;
}

// Frames of a changing scene drawn by the game window's own drawing timer, each read back from
// the screen.
void ExpectFramesOnScreen(TForm1& form, int frames) {
    for (int step = 0; step < frames; ++step) {
        SCOPED_TRACE(step);
        ChangeTheScene(step);
        form.Timer1.Resume();  // as the game's own changes do
        const std::optional<QPoint> difference = DifferenceOnScreen(form, buffer->Image());
        EXPECT_EQ(difference, std::nullopt) << Where(difference);
    }
}

// The scene changes only when the test changes it.
class WaylandGameWindow : public GameWindow, public testing::WithParamInterface<int> {
protected:
    void SetUp() override { form->SetSimulationTimer(false); }
};

// The window's own frames at the output's scale, which changes while the window is shown.
TEST_P(WaylandGameWindow, EveryFrameOnTheScreenIsThePictureDrawn) {
    ASSERT_TRUE(ScaleTheOutput(*form, GetParam()));
    ExpectFramesOnScreen(*form, 6);
}

INSTANTIATE_TEST_SUITE_P(Scales, WaylandGameWindow, testing::Values(1, 2),
                         [](const testing::TestParamInfo<int>& scale) { return "scale" + std::to_string(scale.param); });

class WaylandShownAgain : public WaylandGameWindow {};

// Hiding the window takes its surface away, and ours with it: once shown again, the window's
// frames go out on a surface made anew.
TEST_F(WaylandShownAgain, FramesShowAfterTheWindowWasHiddenAndShownAgain) {
    ExpectFramesOnScreen(*form, 1);
    form->hide();
    QTest::qWait(100);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    ExpectFramesOnScreen(*form, 3);
}

class WaylandTitleBar : public WaylandGameWindow {};

// Where the compositor draws no title bar, Qt draws its own above the client area, and the
// frames go below it.
TEST_F(WaylandTitleBar, FramesGoBelowQtsOwnTitleBar) {
    QElapsedTimer waited;
    waited.start();
    std::optional<QJsonObject> room = OwnWindow();
    while (!room && waited.elapsed() < patienceMs) {
        QTest::qWait(30);
        room = OwnWindow();
    }
    ASSERT_TRUE(room);
    ASSERT_TRUE(Sway(QStringLiteral("[con_id=%1] border csd").arg(room->value(QStringLiteral("id")).toInteger())));
    waited.restart();
    while (form->windowHandle()->frameMargins().top() < 20 && waited.elapsed() < patienceMs) QTest::qWait(30);
    ASSERT_GE(form->windowHandle()->frameMargins().top(), 20) << "no title bar of Qt's own";
    ExpectFramesOnScreen(*form, 3);
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "wayland");
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    const int status = RUN_ALL_TESTS();
    ExitOnWayland(status);
    return status;
}
