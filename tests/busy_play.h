// A scripted player for long runs: walks, aims at a monster, fires and reloads through the controls.
#pragma once

#include <cstdint>
#include <random>

#include "game/random.h"
#include "game/window_services.h"
#include "platform/vocabulary.h"

// A generator with a fixed seed, so that a long run plays the same game every time.
class TSeededRandom final : public TRandomSource {
public:
    explicit TSeededRandom(std::uint32_t seed) : engine_(seed) {}
    std::int32_t Next(std::int32_t n) override {
        return std::uniform_int_distribution<std::int32_t>(0, n - 1)(engine_);
    }
    void Randomize() override {}

private:
    std::mt19937 engine_;
};

// A window that answers every report with Yes, counts the help boxes instead of showing them and
// keeps nothing, so it allocates nothing itself.
class TQuietWindow final : public TWindowServices {
public:
    void SetSimulationTimer(bool enabled) override { timerOn = enabled; }
    std::int32_t TickLength() const override { return 20; }
    TReportAnswer ShowReport(std::string_view, std::int32_t, std::int32_t) override {
        ++reports;
        return TReportAnswer::Yes;
    }
    void ShowHelp(std::string_view, std::string_view) override { ++helpBoxes; }
    void EndProgram() override {}

    bool timerOn = true;
    int reports = 0;
    int helpBoxes = 0;
};

// Where the scripted player's keys and mouse go: to the rules' one way in (where a recording
// hears them), unless another way in (the window's handlers) takes its place.
class TBusyControls {
public:
    virtual ~TBusyControls() = default;
    virtual void KeyDown(std::int32_t key);
    virtual void KeyUp(std::int32_t key);
    virtual void MouseDown(TMouseButton button, std::int32_t x, std::int32_t y);
    virtual void MouseMove(std::int32_t x, std::int32_t y);
};

// Gives the input of one tick's worth of play: walks a square, aims at a monster and fires,
// reloads when the magazine is empty. `tick` counts from 0.
void GiveBusyInput(std::int64_t tick);
void GiveBusyInput(std::int64_t tick, TBusyControls& controls);
// That input, then the tick.
void PlayBusyTick(std::int64_t tick);
