// Monsters: entering at the border, turning toward the player with a wobble, and walking.
#include <cmath>

#include "game/game.h"
#include "game/random.h"
#include "platform/vocabulary.h"

namespace {

constexpr std::int32_t Perimeter = 2 * (FieldWidth + FieldHeight);
constexpr double MonsterWalkLength = 22.0;  // a heading is scaled to this many pixels per speed unit

// Draw 2 is deliberately green as well: the preset colour stays.
constexpr TColor MonsterColors[] = {clGreen, clFuchsia, clGreen, clLime, clOlive, clRed, clBlue};

// Turns the angle by up to a fifth either way, in steps of 1/500 radian.
double WobbleAngle(double a) {
    const double t = a / 5;
    const std::int32_t n = RoundToInt(1000 * t);
    const std::int32_t r = RandomInt(n);
    return std::fabs(a - t + r / 500.0);
}

void PlaceOnBorder(Tmonster& m) {
    const std::int32_t a = RandomInt(Perimeter);
    if (a < FieldWidth) {
        m.x = a;
        m.y = 0;
    } else if (a < FieldWidth + FieldHeight) {
        m.x = FieldWidth;
        m.y = a - FieldWidth;
    } else if (a < 2 * FieldWidth + FieldHeight) {
        m.x = a - (FieldWidth + FieldHeight);
        m.y = FieldHeight;
    } else {
        m.x = 0;
        m.y = a - (2 * FieldWidth + FieldHeight);
    }
}

}  // namespace

void SpawnMonster() {
    if (monsterCount >= MaxMonsters) return;
    ++monsterCount;
    Tmonster& m = monsters[monsterCount];
    PlaceOnBorder(m);
    m.speed = RandomInt(400000) / 100000.0 + 3;
    m.radius = RandomInt(25) + 6;
    m.color = MonsterColors[RandomInt(7)];
    SteerMonster(monsterCount);
}

void SteerMonster(std::int32_t k) {
    Tmonster& m = monsters[k];
    HeadingRule(RoundToInt(player.x - m.x), RoundToInt(player.y - m.y), RoundToInt(1.5 * m.radius),
                m.dx, m.dy, WobbleAngle);
}

void MoveMonsters(std::int32_t dt) {
    for (std::int32_t k = 1; k <= monsterCount; ++k) {
        Tmonster& m = monsters[k];
        const std::int32_t lengthSquared = m.dx * m.dx + m.dy * m.dy;
        // A heading of (0, 0) has no direction: such a monster stands still until it turns.
        if (lengthSquared != 0) {
            const double f = MonsterWalkLength / std::sqrt(lengthSquared);
            m.x += m.dx * (dt / 1000.0) * f * m.speed;
            m.y += m.dy * (dt / 1000.0) * f * m.speed;
        }
        if (RandomInt(30) == 0) SteerMonster(k);
    }
}
