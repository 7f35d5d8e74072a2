// The heading rule shared by the gun and the monsters, the gun's aim and the player's walk.
#include <cmath>
#include <cstdlib>

#include "game/game.h"
#include "platform/vocabulary.h"

namespace {

// 4 / √2: a diagonal step is as long as a straight one.
constexpr double DiagonalStep = 2.8284271247461903;
constexpr double StraightStep = 4.0;

}  // namespace

void HeadingRule(std::int32_t ox, std::int32_t oy, std::int32_t length,
                 std::int32_t& hx, std::int32_t& hy, TAngleWobble wobble) {
    if (oy == 0) {
        if (ox > 0) {
            hx = length;
            hy = 0;
        } else if (ox < 0) {
            hx = -length;
            hy = 0;
        }
        return;
    }
    // Angle from the vertical axis, 0 <= a < π/2.
    double a = std::fabs(std::atan(static_cast<double>(ox) / static_cast<double>(oy)));
    if (wobble != nullptr) a = wobble(a);
    const std::int32_t magnitudeX = std::abs(RoundToInt(std::sin(a) * length));
    const std::int32_t magnitudeY = std::abs(RoundToInt(std::cos(a) * length));
    hx = ox >= 0 ? magnitudeX : -magnitudeX;
    hy = oy > 0 ? magnitudeY : -magnitudeY;
}

void AimPlayer() {
    HeadingRule(player.mouseX - RoundToInt(player.x), player.mouseY - RoundToInt(player.y),
                AimLength, player.aimX, player.aimY);
}

void MovePlayer() {
    // The walls are tested one pixel ahead, not a whole step: the centre may end up to
    // three pixels beyond a wall, and then stops walking toward it.
    if (player.dirX < 0 && player.x + player.dirX < 0) player.dirX = 0;
    if (player.dirX > 0 && player.x + player.dirX > FieldWidth) player.dirX = 0;
    if (player.dirY < 0 && player.y + player.dirY < 0) player.dirY = 0;
    if (player.dirY > 0 && player.y + player.dirY > FieldHeight) player.dirY = 0;

    const double step = player.dirX != 0 && player.dirY != 0 ? DiagonalStep : StraightStep;
    player.x += player.dirX * step;
    player.y += player.dirY * step;
    AimPlayer();
}
