// The yardstick for the game's CPU: the same scripted play and the same scene in the plainest Qt
// program, a repeating QTimer for the tick and one that paints with QPainter into a QImage and
// calls update(), measured over the same ten seconds as cadence measures the game.
#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstdio>

#include "busy_play.h"
#include "game/game.h"
#include "game/rules_host.h"
#include "platform/color.h"
#include "platform/desktop/fonts.h"
#include "platform/vocabulary.h"
#include "process_use.h"

namespace {

constexpr std::chrono::seconds WarmUp{1};
constexpr std::chrono::seconds Measured{10};

// The frame timer draws the scene into picture_ and asks for a repaint, and paintEvent copies the
// finished picture out. A repaint the window system asks for therefore costs one copy, not another
// drawing of the scene.
class TNaiveWindow final : public QWidget {
public:
    TNaiveWindow() : picture_(FieldWidth, FieldHeight, QImage::Format_RGB32) {
        setFixedSize(FieldWidth, FieldHeight);
        setWindowTitle(QStringLiteral("naive reference"));
        // The input for a tick goes in before the tick that uses it, and the count starts at 0 as
        // in cadence, so the script runs in the same order in both programs.
        QObject::connect(&tickTimer_, &QTimer::timeout, [this] {
            GiveBusyInput(ticks_++);
            SimulationTick();
        });
        QObject::connect(&frameTimer_, &QTimer::timeout, [this] {
            DrawScene();
            ++frames;
            update();
        });
        // Over the ten measured seconds these intervals come to 500 ticks and 333 frames at best.
        tickTimer_.start(20);
        frameTimer_.start(30);
    }

    // Counts drawings, not paint events: update() merely queues a repaint, and Qt may merge
    // several into one paintEvent.
    long frames = 0;

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, picture_); }

private:
    void DrawScene() {
        QPainter painter(&picture_);
        // The picture keeps its pixels between frames, so without this fill the old shapes would
        // stay under the new ones.
        painter.fillRect(picture_.rect(), Qt::white);
        painter.setBrush(Qt::white);
        painter.setPen(Qt::black);
        const int cx = RoundToInt(player.x);
        const int cy = RoundToInt(player.y);
        painter.drawEllipse(cx - PlayerRadius, cy - PlayerRadius, 2 * PlayerRadius, 2 * PlayerRadius);
        painter.drawLine(cx, cy, cx + player.aimX, cy + player.aimY);
        // The pools are counted from 1, so the last live entry is at monsterCount itself.
        for (std::int32_t k = 1; k <= monsterCount; ++k) {
            const Tmonster& m = monsters[k];
            const int mx = RoundToInt(m.x);
            const int my = RoundToInt(m.y);
            painter.setPen(ToQColor(m.color));
            painter.drawEllipse(mx - m.radius, my - m.radius, 2 * m.radius, 2 * m.radius);
            painter.drawLine(mx, my, mx + m.dx, my + m.dy);
        }
        painter.setPen(Qt::black);
        for (std::int32_t k = 1; k <= bulletCount; ++k) {
            // A bullet's position is used as the top left corner of its dot, while a circle's is
            // its centre: a monster at x 100 with radius 30 starts at 70 and is 60 wide.
            painter.drawEllipse(RoundToInt(bullets[k].x), RoundToInt(bullets[k].y), 5, 5);
        }
        painter.setFont(large_);
        // drawText takes the baseline, so adding the ascent puts the top of the text at about 180.
        if (paused) painter.drawText(230, 180 + painter.fontMetrics().ascent(), QStringLiteral("[paused]"));
        painter.setBrush(Qt::yellow);
        for (std::int32_t i = 0; i < player.ammo; ++i) painter.drawRect(5 + 20 * i, 5, 14, 34);
        if (reloading) {
            // Three nested boxes, each 5 pixels further in, make a black frame, a white inside and
            // the bar. The bar is 480 wide when reloadTimer equals ReloadTime, and 240 at half of
            // it.
            painter.fillRect(50, 180, 500, 60, Qt::black);
            painter.fillRect(55, 185, 490, 50, Qt::white);
            painter.fillRect(60, 190, RoundToInt(reloadTimer * 480.0 / ReloadTime), 40, Qt::black);
        }
        painter.setPen(ToQColor(clMaroon));
        painter.drawText(540, painter.fontMetrics().ascent(), QString::number(kills));
    }

    QImage picture_;
    QFont large_ = LookAlikeFont("Comic Sans MS", 24);
    QTimer tickTimer_;
    QTimer frameTimer_;
    std::int64_t ticks_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    SetUpGame();
    TQuietWindow services;  // a caught player starts a new game at once, as in cadence
    TSeededRandom random(2026);
    const TRulesHostScope host({.services = &services, .random = &random});
    // Qt needs the application object before any widget exists. The rules' host is declared
    // earlier still, so it outlives the window whose ticks use it.
    QApplication application(argc, argv);
    TNaiveWindow window;
    window.show();

    TProcessUse from;
    TProcessUse to;
    long framesBefore = 0;
    long framesAfter = 0;
    QTimer::singleShot(WarmUp, Qt::PreciseTimer, [&] {
        from = SampleProcessUse();
        framesBefore = window.frames;
    });
    // Both samples are timed from here, before the event loop starts, so they fall due at 1 s and
    // 11 s. The lambdas write to locals of main, which stay alive until exec() has returned.
    QTimer::singleShot(WarmUp + Measured, Qt::PreciseTimer, [&] {
        to = SampleProcessUse();
        framesAfter = window.frames;
        QApplication::quit();
    });
    const int status = QApplication::exec();
    std::printf("naive reference on %s: %lld s after %lld s of warm-up, %d games\n",
                QGuiApplication::platformName().toUtf8().constData(),
                static_cast<long long>(Measured.count()), static_cast<long long>(WarmUp.count()),
                services.reports + 1);
    std::printf("  frames %ld\n", framesAfter - framesBefore);
    ReportProcessUse(from, to, framesAfter - framesBefore);
    return status;
}
