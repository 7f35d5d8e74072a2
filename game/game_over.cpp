// A monster catching the player: the end of a game, its report and the answer to it.
#include <charconv>
#include <string_view>

#include "game/distance.h"
#include "game/game.h"
#include "game/window_services.h"
#include "platform/vocabulary.h"

namespace {

// Composes the end-of-game report into a buffer of its own, so that the tick allocates nothing.
class TReport {
public:
    std::string_view Compose(std::int32_t killCount, std::int32_t hitPercent) {
        length_ = 0;
        Append("Вас заели!\r\nНо вы настреляли ");
        AppendNumber(killCount);
        Append(" монстров!\r\n");
        AppendNumber(hitPercent);
        Append("% ваших выстрелов достигла цели\r\nНачать заново?");
        return {text_, length_};
    }

private:
    void Append(std::string_view piece) {
        piece.copy(text_ + length_, piece.size());
        length_ += piece.size();
    }
    void AppendNumber(std::int32_t number) {
        length_ = static_cast<std::size_t>(
            std::to_chars(text_ + length_, text_ + sizeof text_, number).ptr - text_);
    }

    char text_[256];  // the fixed pieces take 156 bytes, two numbers at most 22 more
    std::size_t length_ = 0;
};

TReport report;

void EndGame() {
    WindowServices().SetSimulationTimer(false);
    if (shots == 0) shots = 1;
    const std::int32_t hitPercent = RoundToInt(static_cast<double>(kills) / shots * 100);
    switch (WindowServices().ShowReport(report.Compose(kills, hitPercent), kills, hitPercent)) {
    case TReportAnswer::Yes: NewGame(); break;
    case TReportAnswer::No: WindowServices().EndProgram(); break;
    case TReportAnswer::Closed: break;  // the simulation timer stays off
    }
}

}  // namespace

void CheckCaught() {
    const std::int32_t count = monsterCount;
    for (std::int32_t k = 1; k <= count; ++k) {
        const Tmonster& m = monsters[k];
        if (CloserThan(player.x, player.y, m.x, m.y, m.radius + PlayerRadius)) {
            EndGame();
            return;  // only the first catching monster counts
        }
    }
}
