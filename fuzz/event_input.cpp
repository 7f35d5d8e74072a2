// The event fuzzer's input decoded into window events, ticks, frames and the boxes' answers.
#include "event_input.h"

#include <algorithm>

#include "game/controls.h"

namespace {

// The keys of the controls table; any other code comes from four bytes of the input.
constexpr std::int32_t TableKeys[] = {KeyW, KeyS, KeyA, KeyD, KeyP, KeyEscape, KeyPause, KeySpace,
                                      KeyF1};
constexpr TMouseButton Buttons[] = {TMouseButton::mbLeft, TMouseButton::mbRight, TMouseButton::mbMiddle};
constexpr TReportAnswer Answers[] = {TReportAnswer::Yes, TReportAnswer::No, TReportAnswer::Closed};

constexpr int MaxRepeats = 32;      // auto-repeated downs in one event
constexpr int MaxTickRun = 1000;    // ticks in one event: 20 s of game time
// Shares of one input, so that a run stays short: a frame takes about a millisecond.
constexpr int MaxTicks = 20000;
constexpr int MaxFrames = 4;

std::int32_t ReadKey(TBytes& input) {
    return input.Byte() % 2 == 0 ? input.Pick(TableKeys) : static_cast<std::int32_t>(input.Bits(4));
}

std::int16_t ReadCoordinate(TBytes& input) { return static_cast<std::int16_t>(input.Bits(2)); }

TInput Event(TInputKind kind) { return TInput{.kind = kind}; }
TInput KeyEvent(TInputKind kind, std::int32_t key) { return TInput{.kind = kind, .key = key}; }

// Reads one event from the input and plays it.
void PlayEvent(TBytes& input, TFuzzWindow& window, TEventPlayer& player) {
    switch (input.Below(9)) {
    case 0: player.Play(KeyEvent(TInputKind::KeyDown, ReadKey(input))); break;
    case 1: player.Play(KeyEvent(TInputKind::KeyUp, ReadKey(input))); break;
    case 2: {  // a held key: the platform repeats its down event
        const std::int32_t key = ReadKey(input);
        const int repeats = 2 + input.Below(MaxRepeats - 1);
        for (int i = 0; i < repeats; ++i) player.Play(KeyEvent(TInputKind::KeyDown, key));
        break;
    }
    case 3: {
        const TMouseButton button = input.Pick(Buttons);
        const std::int16_t x = ReadCoordinate(input);
        const std::int16_t y = ReadCoordinate(input);
        player.Play(TInput{.kind = TInputKind::MouseDown, .button = button, .x = x, .y = y});
        break;
    }
    case 4: {
        const std::int16_t x = ReadCoordinate(input);
        const std::int16_t y = ReadCoordinate(input);
        player.Play(TInput{.kind = TInputKind::MouseMove, .x = x, .y = y});
        break;
    }
    case 5: window.RunTicks(1 + input.Below(MaxTickRun)); break;
    case 6:  // the window is hidden, or another window of the program takes the focus
        player.Play(Event(input.Byte() % 2 == 0 ? TInputKind::Hide : TInputKind::Deactivate));
        break;
    case 7: player.Play(Event(TInputKind::KeyboardLost)); break;  // the keyboard went to another program
    case 8: window.DrawFrame(); break;
    }
}

}  // namespace

std::uint8_t TBytes::Byte() {
    if (size_ == 0) return 0;
    --size_;
    return *data_++;
}

std::int32_t TBytes::Below(std::int32_t n) {
    const auto bound = static_cast<std::uint32_t>(n);
    std::uint32_t value = 0;
    for (std::uint64_t range = 1; range < bound; range <<= 8) value = value << 8 | Byte();
    return static_cast<std::int32_t>(value % bound);
}

std::uint32_t TBytes::Bits(int bytes) {
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) value = value << 8 | Byte();
    return value;
}

TBytes TBytes::Take(std::size_t count) {
    count = std::min(count, size_);
    const TBytes front(data_, count);
    data_ += count;
    size_ -= count;
    return front;
}

TReportAnswer TFuzzWindow::ShowReport(std::string_view, std::int32_t, std::int32_t) {
    RunModalLoop();
    return input_.Pick(Answers);
}

void TFuzzWindow::RunTicks(int count) {
    for (int i = 0; i < count && timerOn && !Done(); ++i, ++ticksRun_) player_.Play(Event(TInputKind::Tick));
}

void TFuzzWindow::DrawFrame() {
    if (framesDrawn_ == MaxFrames) return;
    ++framesDrawn_;
    player_.DrawFrame();
}

bool TFuzzWindow::Done() const { return endRequested_ || ticksRun_ == MaxTicks; }

// A box lets go of the held keys as it opens; frames go on while it is open, and it may take
// the focus.
void TFuzzWindow::RunModalLoop() {
    player_.PlayInBox(Event(TInputKind::KeyboardLost));
    DrawFrame();
    if (input_.Byte() % 2 == 1) player_.PlayInBox(Event(TInputKind::Deactivate));
}

void PlayEvents(TBytes& input, TFuzzWindow& window, TEventPlayer& player) {
    while (!input.UsedUp() && !window.Done()) PlayEvent(input, window, player);
}
