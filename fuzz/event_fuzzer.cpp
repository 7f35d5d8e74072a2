// Fuzzes the game with sequences of window events and ticks decoded from the input, on the real
// handlers and the real tick, and checks the invariants after every step.
//
// The input is a block of random draws, its length in the first two bytes (big-endian), and then
// the events, one after another; the answers of the modal boxes are read from the events where
// the program asks for them. Once the draws are used up a fixed-seed generator continues them;
// once the events are used up the run ends. An event is a byte (modulo 9) and its arguments:
//   0 key down, 1 key up: a byte, even for a key of the controls table (the next byte, modulo 9,
//     indexes W S A D P Escape Pause Space F1), odd for any other code (the next four bytes);
//   2 a held key auto-repeating: the key as above, then 2 + (a byte modulo 31) downs;
//   3 mouse down: the button (a byte modulo 3: left, right, middle), then x and y;
//   4 mouse move: x and y, each two bytes, signed: the range an X11 event can carry, from far
//     outside the field to negative;
//   5 time passing: 1 + (two bytes modulo 1000) ticks while the simulation timer is on;
//   6 the window hidden or deactivated; 7 the keyboard gone to another program;
//   8 a frame of the drawing timer, drawn into the off-screen buffer (the first four of them).
// A modal box lets go of the held keys, draws a frame and reads a byte, odd when it takes the focus and so deactivates the
// window; the report then reads its answer, a byte modulo 3: Yes, No (the program ends), closed
// otherwise. The frames are drawn by the window's own drawing, under Qt's offscreen platform.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include <QGuiApplication>

#include "busy_play.h"
#include "game/controls.h"
#include "game/game.h"
#include "game/random.h"
#include "game/window_services.h"
#include "invariants.h"
#include "window/scene.h"

namespace {

// The keys of the controls table; any other code comes from four bytes of the input.
constexpr std::int32_t TableKeys[] = {KeyW, KeyS, KeyA, KeyD, KeyP, KeyEscape, KeyPause, KeySpace,
                                      KeyF1};
constexpr TMouseButton Buttons[] = {TMouseButton::mbLeft, TMouseButton::mbRight,
                                    TMouseButton::mbMiddle};
constexpr TReportAnswer Answers[] = {TReportAnswer::Yes, TReportAnswer::No, TReportAnswer::Closed};

constexpr int MaxRepeats = 32;      // auto-repeated downs in one event
constexpr int MaxTickRun = 1000;    // ticks in one event: 20 s of game time
// Shares of one input, so that a run stays short: a frame takes about a millisecond.
constexpr int MaxTicks = 20000;
constexpr int MaxFrames = 4;

// A part of the fuzzer's input, read from the front; once it is used up every read gives 0.
class TBytes {
public:
    TBytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool UsedUp() const { return size_ == 0; }
    std::uint8_t Byte() {
        if (size_ == 0) return 0;
        --size_;
        return *data_++;
    }
    // A number 0 <= r < n (n > 0), from as few bytes as n needs.
    std::int32_t Below(std::int32_t n) {
        const auto bound = static_cast<std::uint32_t>(n);
        std::uint32_t value = 0;
        for (std::uint64_t range = 1; range < bound; range <<= 8) value = value << 8 | Byte();
        return static_cast<std::int32_t>(value % bound);
    }
    std::uint32_t Bits(int bytes) {
        std::uint32_t value = 0;
        for (int i = 0; i < bytes; ++i) value = value << 8 | Byte();
        return value;
    }
    template <class T, std::size_t N>
    T Pick(const T (&values)[N]) {
        return values[Below(static_cast<std::int32_t>(N))];
    }
    // Splits off the first `count` bytes, or all there are.
    TBytes Take(std::size_t count) {
        count = std::min(count, size_);
        const TBytes front(data_, count);
        data_ += count;
        size_ -= count;
        return front;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
};

// Random draws from the input's block of draws while it lasts, then from a fixed-seed generator.
class TInputRandom final : public TRandomSource {
public:
    explicit TInputRandom(TBytes draws) : draws_(draws) {}
    std::int32_t Next(std::int32_t n) override {
        return draws_.UsedUp() ? fallback_.Next(n) : draws_.Below(n);
    }
    void Randomize() override {}

private:
    TBytes draws_;
    TSeededRandom fallback_{1};
};

// The window as the fuzzer plays it. A modal box runs a nested event loop in which the window's
// own input handlers get nothing, but the box may take the focus and so deactivate the window.
class TFuzzWindow final : public TWindowServices {
public:
    explicit TFuzzWindow(TBytes& input) : input_(input) {}

    void SetSimulationTimer(bool enabled) override { timerOn = enabled; }
    std::int32_t TickLength() const override { return 20; }
    TReportAnswer ShowReport(std::string_view, std::int32_t, std::int32_t) override {
        RunModalLoop();
        return input_.Pick(Answers);
    }
    void ShowHelp(std::string_view, std::string_view) override { RunModalLoop(); }
    void EndProgram() override { endRequested_ = true; }

    // Time passes: the simulation timer ticks while it is on, until the program is asked to end.
    void RunTicks(int count) {
        for (int i = 0; i < count && timerOn && !Done(); ++i, ++ticksRun_) {
            PlayCheckedStep(*this, SimulationTick);
        }
    }
    // A frame of the drawing timer into the off-screen buffer, while the input's share lasts.
    // The drawing is the window's, not the rules', and may allocate (a new text is laid out
    // once), so it stays out of the allocation count.
    void DrawFrame() {
        if (framesDrawn_ == MaxFrames) return;
        ++framesDrawn_;
        const TAllocationPause pause;
        DrawScene(buffer->Canvas());
    }
    // The program was asked to end, or the input has had its share of ticks.
    bool Done() const { return endRequested_ || ticksRun_ == MaxTicks; }

    bool timerOn = true;

private:
    // A box lets go of the held keys as it opens; frames go on while it is open, and it may
    // take the focus.
    void RunModalLoop() {
        ReleaseHeldKeys();
        DrawFrame();
        if (input_.Byte() % 2 == 1) PauseGame();
    }

    TBytes& input_;
    bool endRequested_ = false;
    int ticksRun_ = 0;
    int framesDrawn_ = 0;
};

std::int32_t ReadKey(TBytes& input) {
    return input.Byte() % 2 == 0 ? input.Pick(TableKeys) : static_cast<std::int32_t>(input.Bits(4));
}

std::int16_t ReadCoordinate(TBytes& input) { return static_cast<std::int16_t>(input.Bits(2)); }

// Reads one event from the input and plays it.
void PlayEvent(TBytes& input, TFuzzWindow& window) {
    switch (input.Below(9)) {
    case 0: {
        const std::int32_t key = ReadKey(input);
        PlayCheckedStep(window, [key] { KeyDown(key); });
        break;
    }
    case 1: {
        const std::int32_t key = ReadKey(input);
        PlayCheckedStep(window, [key] { KeyUp(key); });
        break;
    }
    case 2: {  // a held key: the platform repeats its down event
        const std::int32_t key = ReadKey(input);
        const int repeats = 2 + input.Below(MaxRepeats - 1);
        for (int i = 0; i < repeats; ++i) PlayCheckedStep(window, [key] { KeyDown(key); });
        break;
    }
    case 3: {
        const TMouseButton button = input.Pick(Buttons);
        const std::int16_t x = ReadCoordinate(input);
        const std::int16_t y = ReadCoordinate(input);
        PlayCheckedStep(window, [=] { MouseDown(button, x, y); });
        break;
    }
    case 4: {
        const std::int16_t x = ReadCoordinate(input);
        const std::int16_t y = ReadCoordinate(input);
        PlayCheckedStep(window, [=] { MouseMove(x, y); });
        break;
    }
    case 5: window.RunTicks(1 + input.Below(MaxTickRun)); break;
    case 6: PlayCheckedStep(window, PauseGame); break;       // the window is hidden or deactivated
    case 7: PlayCheckedStep(window, ReleaseHeldKeys); break;  // the keyboard went to another program
    case 8: PlayCheckedStep(window, [&window] { window.DrawFrame(); }); break;
    }
}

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
    TFuzzWindow window(input);
    SetWindowServices(&window);
    SetRandomSource(&random);
    PlayCheckedStep(window, SetUpGame);
    while (!input.UsedUp() && !window.Done()) PlayEvent(input, window);
    SetRandomSource(nullptr);
    SetWindowServices(nullptr);
    return 0;
}
