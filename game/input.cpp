// The rules' one way in: each input to its rule, recorded on the way where a recorder listens.
#include "game/input.h"

#include "game/controls.h"
#include "game/game.h"

namespace {

TInputRecorder* inputRecorder = nullptr;

void Take(const TInput& input) {
    switch (input.kind) {
    case TInputKind::KeyDown: KeyDown(input.key); break;
    case TInputKind::KeyUp: KeyUp(input.key); break;
    case TInputKind::MouseDown: MouseDown(input.button, input.x, input.y); break;
    case TInputKind::MouseMove: MouseMove(input.x, input.y); break;
    case TInputKind::Hide: PauseGame(); break;
    case TInputKind::Deactivate:
        // The releases of keys held now go to the other window.
        PauseGame();
        ReleaseHeldKeys();
        break;
    case TInputKind::KeyboardLost: ReleaseHeldKeys(); break;
    case TInputKind::Tick: SimulationTick(); break;
    }
}

}  // namespace

void SetInputRecorder(TInputRecorder* recorder) { inputRecorder = recorder; }

void ApplyInput(const TInput& input) {
    TInputRecorder* const recorder = inputRecorder;
    if (recorder != nullptr) recorder->Record(input);
    Take(input);
    if (recorder != nullptr) recorder->Taken(input);
}
