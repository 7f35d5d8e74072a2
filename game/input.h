// The rules' one way in: every input, live, recorded, replayed or fuzzed, as a small event
// taken by ApplyInput.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/vocabulary.h"

// What reaches the rules: the window's events and the simulation timer's tick.
enum class TInputKind : std::uint8_t {
    KeyDown,       // key
    KeyUp,         // key
    MouseDown,     // button, x, y in field pixels
    MouseMove,     // x, y in field pixels
    Hide,          // the window was hidden, minimised or closed
    Deactivate,    // another window of the program became the active one
    KeyboardLost,  // the keyboard went to another program or to a box
    Tick,          // the simulation timer fired; stays the last
};
inline constexpr std::size_t InputKindCount = static_cast<std::size_t>(TInputKind::Tick) + 1;

struct TInput {
    TInputKind kind = TInputKind::Tick;
    std::int32_t key = 0;  // a virtual-key code
    TMouseButton button = TMouseButton::mbLeft;
    std::int32_t x = 0;
    std::int32_t y = 0;
};

// Whoever writes the input down on its way to the rules: a recording.
class TInputRecorder {
public:
    virtual ~TInputRecorder() = default;
    // Just before the rules take `input`.
    virtual void Record(const TInput& input) = 0;
    // Once they have taken it (a tick has run, with any box it opened).
    virtual void Taken(const TInput& input) = 0;
};

// What reaches the rules while a box they opened is open: the window hidden or deactivated or
// the keyboard lost; nothing of the game's own input.
inline constexpr bool ABoxLetsThrough(TInputKind kind) {
    return kind == TInputKind::Hide || kind == TInputKind::Deactivate || kind == TInputKind::KeyboardLost;
}

// Passes `input` on to the rules, recorded first where a recorder is attached. A box the rules
// open runs inside the input that opened it; what arrives while it is open reaches the rules
// only if a box lets it through, the rest is dropped, neither recorded nor taken: the rules are
// in the middle of their own step.
void ApplyInput(const TInput& input);
