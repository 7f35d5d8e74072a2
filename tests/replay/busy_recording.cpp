// The scripted player's game recorded: its input, the ticks and the boxes, as the window passes them on.
#include "busy_recording.h"

#include "game/controls.h"
#include "game/game.h"
#include "game/input.h"
#include "game/rules_host.h"
#include "replay/recorder.h"

namespace {

constexpr std::int32_t TickLength = 20;

// A window event without fields, on its way to the rules.
void Happen(TInputKind kind) { ApplyInput({.kind = kind}); }

// A window whose boxes deactivate it when they open, as real ones do, and let the mouse move
// over the game as they close; every report is answered Yes.
class TBoxWindow final : public TWindowServices {
public:
    void SetSimulationTimer(bool enabled) override { timerOn = enabled; }
    std::int32_t TickLength() const override { return ::TickLength; }
    TReportAnswer ShowReport(std::string_view, std::int32_t, std::int32_t) override {
        RunBox();
        return TReportAnswer::Yes;
    }
    void ShowHelp(std::string_view, std::string_view) override { RunBox(); }
    void EndProgram() override {}

    bool timerOn = true;

private:
    static void RunBox() {
        Happen(TInputKind::Deactivate);
        ApplyInput({.kind = TInputKind::MouseMove, .x = 100, .y = 100});
    }
};

// Now and then, before the input of a tick: a box, hiding, the keyboard lost or a pause, and P.
void Interrupt(std::int64_t tick, TBusyControls& controls) {
    switch (tick % 1000) {
    case 300: controls.KeyDown(KeyF1); break;
    case 600: Happen(TInputKind::Hide); break;
    case 800: Happen(TInputKind::KeyboardLost); [[fallthrough]];
    case 900: controls.KeyDown(KeyEscape); break;
    default: return;
    }
    controls.KeyDown(KeyP);
}

}  // namespace

bool RecordBusyGame(const std::string& path, std::int64_t ticks, std::uint64_t seed,
                    std::uint32_t checkInterval, TProblemSink said) {
    TReplayWriter writer;
    const TReplayHeader header{.programVersion = CIRCLE_SHOOTER_VERSION,
                               .seed = seed,
                               .tickLength = TickLength,
                               .checkInterval = checkInterval};
    if (writer.Create(path, true, header)) return false;
    std::uint64_t now = 0;
    // The new games' seeds follow from the first, so that a recording comes out the same every time.
    std::uint64_t nextSeed = seed;
    TRecorder recorder(writer, seed, [&now] { return now; }, std::move(said),
                       [&nextSeed] { return nextSeed += 0x9E3779B97F4A7C15u; });
    TBoxWindow window;
    TBusyControls controls;
    const TRulesHostScope host({.random = &recorder});
    recorder.StandBefore(window);
    SetUpGame();
    for (std::int64_t tick = 0; tick < ticks; ++tick) {
        now = static_cast<std::uint64_t>(tick * TickLength);
        Interrupt(tick, controls);
        PlayBusyTick(tick);
    }
    recorder.End();
    return !writer.Failed();
}
