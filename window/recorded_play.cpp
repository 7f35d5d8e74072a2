// A game played in the window and recorded: each handler of the window records its event, then
// runs as in any game.
#include "window/recorded_play.h"

#include "game/random.h"
#include "window/form1.h"

TRecordedPlay::TRecordedPlay()
    : start_(std::chrono::steady_clock::now()),
      recorder_(writer_, GameSeed(), [this] {
          return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                std::chrono::steady_clock::now() - start_)
                                                .count());
      }) {}

std::optional<std::string> TRecordedPlay::Create(const std::string& path, bool overwrite,
                                                 const std::string& programVersion) {
    const TReplayHeader header{.programVersion = programVersion,
                               .seed = recorder_.StartSeed(),
                               .tickLength = SimulationInterval,
                               .checkInterval = CheckInterval};
    if (auto problem = writer_.Create(path, overwrite, header)) return problem;
    start_ = std::chrono::steady_clock::now();
    SetRandomSource(&recorder_);
    return std::nullopt;
}

void TRecordedPlay::Attach(TForm1& form, TWindowServices& services) {
    TRecorder& r = recorder_;
    form.OnKeyDown = [&r, &form](std::int32_t key) {
        r.KeyDown(key);
        form.FormKeyDown(key);
    };
    form.OnKeyUp = [&r, &form](std::int32_t key) {
        r.KeyUp(key);
        form.FormKeyUp(key);
    };
    form.OnMouseDown = [&r, &form](TMouseButton button, std::int32_t x, std::int32_t y) {
        r.MouseDown(button, x, y);
        form.FormMouseDown(button, x, y);
    };
    form.OnMouseMove = [&r, &form](std::int32_t x, std::int32_t y) {
        r.MouseMove(x, y);
        form.FormMouseMove(x, y);
    };
    form.OnHide = [&r, &form] {
        r.Hide();
        form.FormHide();
    };
    form.OnDeactivate = [&r, &form] {
        r.Deactivate();
        form.FormDeactivate();
    };
    form.OnKeyboardLost = [&r, &form] {
        r.KeyboardLost();
        form.FormKeyboardLost();
    };
    form.Timer2.OnTimer = [&r, &form] {
        r.TickStarts();
        form.Timer2Timer();
        r.TickEnded();
    };
    r.StandBefore(services);
}
