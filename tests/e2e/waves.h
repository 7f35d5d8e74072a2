// The waves a game under test plays: the clock's, or fixed ones that catch a player soon or late.
#pragma once

#include <QProcessEnvironment>

#include "quick_catch.h"

enum class TWaves {
    Random,      // seeded from the clock, as a player's game
    QuickCatch,  // a player standing at the start is caught 2.8 s into every game (QuickCatchTick)
    LateCatch,   // no catch before 10 s of play (LateCatchTick), for the tests that play a while
};

// How long a test waits for the catch of QuickCatch: the catch's time many times over, for a
// loaded machine.
inline constexpr int QuickCatchPatienceMs = 30000;

// The environment with the game's seed fixed for `waves`; the test sessions' own environments
// leave it to the clock. The seed of QuickCatch also lets a player making the recording test's
// moves finish them before the catch, even when they start a second and a half late.
inline QProcessEnvironment WithWaves(QProcessEnvironment environment, TWaves waves) {
    if (waves == TWaves::QuickCatch) {
        environment.insert(QStringLiteral("CIRCLE_SHOOTER_SEED"), QString::fromLatin1(QuickCatchSeed));
    } else if (waves == TWaves::LateCatch) {
        environment.insert(QStringLiteral("CIRCLE_SHOOTER_SEED"), QString::fromLatin1(LateCatchSeed));
    }
    return environment;
}
