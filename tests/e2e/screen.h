// What the game shows: its client area, read from screenshots, and its windows.
#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QElapsedTimer>
#include <QImage>
#include <QThread>
#include <functional>

inline bool IsBlack(const QImage& screen, int x, int y) {
    const QColor color = screen.pixelColor(x, y);
    return color.red() < 60 && color.green() < 60 && color.blue() < 60;
}

inline bool IsYellow(const QImage& screen, int x, int y) { return screen.pixelColor(x, y) == QColor(Qt::yellow); }

inline bool ShowsPaused(const QImage& screen) {
    int black = 0;
    for (int y = 180; y < 220; ++y) {
        for (int x = 230; x < 350; ++x) black += IsBlack(screen, x, y);
    }
    return black > 100;
}

// The reload bar: a black frame around a white inside.
inline bool ShowsReloadBar(const QImage& screen) {
    return IsBlack(screen, 52, 210) && IsBlack(screen, 547, 210) && !IsBlack(screen, 300, 187);
}

// Ammunition boxes, counted by their yellow insides.
inline int Boxes(const QImage& screen) {
    int boxes = 0;
    while (boxes < 12 && IsYellow(screen, 12 + 20 * boxes, 20)) ++boxes;
    return boxes;
}

// Polls the game's screen until it shows what is wanted, for ten seconds at most; on X11 or on
// Wayland.
template <typename Game>
QImage ScreenWhen(const Game& game, const std::function<bool(const QImage&)>& wanted) {
    QElapsedTimer waited;
    waited.start();
    QImage screen = game.Screenshot();
    while (!(!screen.isNull() && wanted(screen)) && waited.elapsed() < 10000) {
        QThread::msleep(50);
        screen = game.Screenshot();
    }
    return screen;
}

// For a test that a monster may spoil: whether one caught the player, so that the report is open
// beside the game's window and the run tells nothing. Any other count of windows than those two
// or the game's one is a fault, told with what the game said, not a catch.
template <typename Game>
bool CaughtByAMonster(Game& game) {
    const int shown = game.ShownWindows();
    if (shown != 1 && shown != 2) {
        ADD_FAILURE() << shown << " windows shown; the game said: " << game.ErrorOutput().toStdString();
    }
    return shown != 1;
}
