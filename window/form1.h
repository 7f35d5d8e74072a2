// The game window: its settings, its two timers, its input handlers and the services it gives
// the rules.
#pragma once

#include <cstdint>
#include <string_view>

#include "game/controls.h"
#include "game/window_services.h"
#include "platform/damage.h"
#include "platform/form.h"
#include "platform/timer.h"
#include "window/scene_changes.h"

// The simulation timer's interval in milliseconds: the length of a tick.
inline constexpr std::int32_t SimulationInterval = 20;

class TForm1 : public TForm, public TWindowServices {
public:
    TForm1();
    ~TForm1() override;

    TTimer Timer1;  // draws a frame every 30 ms, held while the picture cannot change
    TTimer Timer2;  // runs a simulation tick every 20 ms

    void FormCreate();
    void FormKeyDown(std::int32_t key);
    void FormKeyUp(std::int32_t key);
    void FormMouseDown(TMouseButton button, std::int32_t x, std::int32_t y);
    void FormMouseMove(std::int32_t x, std::int32_t y);
    void FormHide();
    void FormDeactivate();
    void FormKeyboardLost();
    void Timer1Timer();
    void Timer2Timer();

    // TWindowServices
    void SetSimulationTimer(bool enabled) override;
    std::int32_t TickLength() const override;
    TReportAnswer ShowReport(std::string_view text, std::int32_t killCount,
                             std::int32_t hitPercent) override;
    void ShowHelp(std::string_view caption, std::string_view text) override;
    void EndProgram() override;

private:
    // Something that may change the picture happened or is about to: the drawing timer beats
    // again, from its next beat on.
    void PictureMayChange();

    TSceneChanges sceneChanges_;
    TDamage frameDamage_;  // what the frame changed, and draws
};

// The program's one window, set before its FormCreate runs.
extern TForm1* Form1;
