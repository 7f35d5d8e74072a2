// The event fuzzer's input, decoded into window events, ticks, frames and the answers of the
// boxes; played by the fuzzer itself, or recorded as a game a person can watch.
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
//   6 the window hidden (an even byte) or deactivated (odd);
//   7 the keyboard gone to another program;
//   8 a frame of the drawing timer (the first four of them).
// A modal box lets go of the held keys, draws a frame and reads a byte, odd when it takes the
// focus and so deactivates the window; the report then reads its answer, a byte modulo 3: Yes,
// No (the program ends), closed otherwise.
#pragma once

#include <cstddef>
#include <cstdint>

#include "busy_play.h"
#include "game/input.h"
#include "game/random.h"
#include "game/window_services.h"

// A part of the fuzzer's input, read from the front; once it is used up every read gives 0.
class TBytes {
public:
    TBytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool UsedUp() const { return size_ == 0; }
    std::uint8_t Byte();
    // A number 0 <= r < n (n > 0), from as few bytes as n needs.
    std::int32_t Below(std::int32_t n);
    std::uint32_t Bits(int bytes);
    template <class T, std::size_t N>
    T Pick(const T (&values)[N]) {
        return values[Below(static_cast<std::int32_t>(N))];
    }
    // Splits off the first `count` bytes, or all there are.
    TBytes Take(std::size_t count);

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

// Where the decoded events go: the rules' input, window events and ticks.
class TEventPlayer {
public:
    virtual ~TEventPlayer() = default;
    // A step of play of its own: an event, or one tick.
    virtual void Play(const TInput& input) = 0;
    // An event inside a modal box, which itself runs inside a step.
    virtual void PlayInBox(const TInput& input) = 0;
    virtual void DrawFrame() {}
};

// The window as the fuzzer plays it. A modal box runs a nested event loop in which the window's
// own input handlers get nothing, but the box may take the focus and so deactivate the window.
class TFuzzWindow final : public TWindowServices {
public:
    TFuzzWindow(TBytes& input, TEventPlayer& player) : input_(input), player_(player) {}

    void SetSimulationTimer(bool enabled) override { timerOn = enabled; }
    std::int32_t TickLength() const override { return 20; }
    TReportAnswer ShowReport(std::string_view, std::int32_t, std::int32_t) override;
    void ShowHelp(std::string_view, std::string_view) override { RunModalLoop(); }
    void EndProgram() override { endRequested_ = true; }

    // Time passes: the simulation timer ticks while it is on, until the program is asked to end.
    void RunTicks(int count);
    // A frame of the drawing timer, while the input's share lasts.
    void DrawFrame();
    // The program was asked to end, or the input has had its share of ticks.
    bool Done() const;

    bool timerOn = true;

private:
    void RunModalLoop();

    TBytes& input_;
    TEventPlayer& player_;
    bool endRequested_ = false;
    int ticksRun_ = 0;
    int framesDrawn_ = 0;
};

// Reads the events of the input after its draws and plays them, until the input is used up or
// the window is done.
void PlayEvents(TBytes& input, TFuzzWindow& window, TEventPlayer& player);
