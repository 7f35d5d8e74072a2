// The game window: its settings, its two timers, its input handlers and the services it gives
// the rules.
#pragma once

#include <cstdint>
#include <string_view>

#include "game/controls.h"
#include "game/input.h"
#include "game/rules_host.h"
#include "game/window_services.h"
#include "platform/damage.h"
#include "platform/form.h"
#include "platform/timer.h"
#include "window/scene_changes.h"

// The simulation timer's interval in milliseconds: the length of a tick.
inline constexpr std::int32_t SimulationInterval = 20;

// Takes the window's own input in place of the rules while a recorded game plays back in it.
class TPlaybackControls {
public:
    virtual ~TPlaybackControls() = default;
    virtual void ViewerInput(const TInput& input) = 0;
};

// Told of every event of the drawing timer, once its frame is drawn: the tests' frame log.
class TFrameWatcher {
public:
    virtual ~TFrameWatcher() = default;
    virtual void FrameDrawn() = 0;
};

class TForm1 : public TForm, public TWindowServices {
public:
    TForm1();

    TTimer Timer1;  // draws a frame every 30 ms, held while the picture cannot change
    TTimer Timer2;  // runs a simulation tick every 20 ms

    void FormCreate();
    // The window's own input and, in Timer2Timer, the simulation timer's tick: each is handed on
    // as an input of the rules (or of the playback's controls).
    void FormKeyDown(std::int32_t key);
    void FormKeyUp(std::int32_t key);
    void FormMouseDown(TMouseButton button, std::int32_t x, std::int32_t y);
    void FormMouseMove(std::int32_t x, std::int32_t y);
    void FormHide();
    void FormDeactivate();
    void FormKeyboardLost();
    void Timer1Timer();
    void Timer2Timer();

    // An input for the rules, the window's own or a recording's played back: the drawing timer
    // wakes, and the rules take it through their one way in (ApplyInput).
    void TakeInput(const TInput& input);
    // From now on a recorded game plays back in the window: its own input goes to `controls`
    // instead of the rules, and the simulation timer stands still, the ticks being the file's.
    void PlayBack(TPlaybackControls& controls);
    void WatchFrames(TFrameWatcher& watcher) { frameWatcher_ = &watcher; }

    // TWindowServices
    void SetSimulationTimer(bool enabled) override;
    std::int32_t TickLength() const override;
    TReportAnswer ShowReport(std::string_view text, std::int32_t killCount,
                             std::int32_t hitPercent) override;
    void ShowHelp(std::string_view caption, std::string_view text) override;
    void EndProgram() override;

private:
    void FormInput(const TInput& input);
    // Something that may change the picture happened or is about to: the drawing timer beats
    // again, from its next beat on.
    void PictureMayChange();

    // The rules may call on the window from the first event on; when it goes, whatever served
    // them before it does again, and so nothing that stands before it.
    TRulesHostScope host_{{.services = this, .random = RulesHost().random, .recorder = RulesHost().recorder}};
    TPlaybackControls* playback_ = nullptr;
    TFrameWatcher* frameWatcher_ = nullptr;

    TSceneChanges sceneChanges_;
    TDamage frameDamage_;  // what the frame changed, and draws
};

// The program's one window, set before its FormCreate runs.
extern TForm1* Form1;
