// Fuzzes the game with sequences of window events and ticks decoded from the input (see
// event_input.h), through the rules' one way in that the window, the recording and the replay
// take too, and checks the invariants after every step. The frames are drawn by the window's own
// drawing, under Qt's offscreen platform.
#include <cstddef>
#include <cstdint>

#include <QGuiApplication>

#include "event_input.h"
#include "game/game.h"
#include "game/rules_host.h"
#include "invariants.h"
#include "window/scene.h"

namespace {

// Each event a step of its own, checked; inside a box, as part of the step that opened it.
class TCheckedPlayer final : public TEventPlayer {
public:
    void Watch(const TFuzzWindow& window) { window_ = &window; }
    void Play(const TInput& input) override {
        PlayCheckedStep(*window_, [&input] { ApplyInput(input); });
    }
    void PlayInBox(const TInput& input) override { ApplyInput(input); }
    // The drawing is the window's, not the rules', and may allocate (a new text is laid out
    // once), so it stays out of the allocation count.
    void DrawFrame() override {
        PlayCheckedStep(*window_, [] {
            const TAllocationPause pause;
            DrawScene(buffer->Canvas());
        });
    }

private:
    const TFuzzWindow* window_ = nullptr;
};

// The drawing needs an application for its fonts; the offscreen platform needs no display. It
// lives as long as the process, since the buffer's texts hold its fonts until the very end.
QGuiApplication* application = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    application = new QGuiApplication(*argc, *argv);
    CreateBuffer();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TBytes input(data, size);
    TInputRandom random(input.Take(input.Bits(2)));
    TCheckedPlayer events;
    TFuzzWindow window(input, events);
    events.Watch(window);
    const TRulesHostScope host({.services = &window, .random = &random});
    PlayCheckedStep(window, SetUpGame);
    PlayEvents(input, window, events);
    return 0;
}
