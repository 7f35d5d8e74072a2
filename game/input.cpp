// The rules' one way in: each input to its rule, recorded on the way where a recorder listens.
#include "game/input.h"

#include "game/controls.h"
#include "game/game.h"
#include "game/rules_host.h"

namespace {

// Inputs being taken now: more than none while a box the rules opened is open.
int inputsUnderWay = 0;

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

void ApplyInput(const TInput& input) {
    if (inputsUnderWay > 0 && !ABoxLetsThrough(input.kind)) return;
    TInputRecorder* const recorder = RulesHost().recorder;
    ++inputsUnderWay;
    if (recorder != nullptr) recorder->Record(input);
    Take(input);
    if (recorder != nullptr) recorder->Taken(input);
    --inputsUnderWay;
}
