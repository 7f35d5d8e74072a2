// The game window: its settings, its two timers, its input handlers and the services it gives
// the rules.
#include "window/form1.h"

#include <QCoreApplication>

#include "game/game.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "window/scene.h"
#include "window/scene_changes.h"
#include "window/translated_texts.h"

TForm1* Form1 = nullptr;

TForm1::TForm1() {
    SetCaption(QCoreApplication::translate("TForm1", "Пародия на Гримпекс").toStdString());
    SetPosition(293, 105);
    SetBorderStyle(TFormBorderStyle::bsSingle);
    SetBorderIcons({.biSystemMenu = true, .biMinimize = true, .biMaximize = false});
    SetColor(clBtnFace);
    SetFont("MS Sans Serif", 8);

    OnCreate = [this] { FormCreate(); };
    OnKeyDown = [this](std::int32_t key) { FormKeyDown(key); };
    OnKeyUp = [this](std::int32_t key) { FormKeyUp(key); };
    OnMouseDown = [this](TMouseButton button, std::int32_t x, std::int32_t y) {
        FormMouseDown(button, x, y);
    };
    OnMouseMove = [this](std::int32_t x, std::int32_t y) { FormMouseMove(x, y); };
    OnHide = [this] { FormHide(); };
    OnDeactivate = [this] { FormDeactivate(); };
    OnKeyboardLost = [this] { FormKeyboardLost(); };
    OnExpose = [this] { PictureMayChange(); };

    // The buffer exists before the window, the fonts with the application.
    buffer->SetPixelRatio(PixelRatio());
    PrepareSceneTexts(buffer->Canvas());

    Timer1.SetInterval(30);
    Timer1.OnTimer = [this] { Timer1Timer(); };
    Timer1.SetEnabled(true);
    Timer2.SetInterval(SimulationInterval);
    Timer2.OnTimer = [this] { Timer2Timer(); };
    Timer2.SetEnabled(true);
    // Every second frame then falls due with every third tick, and the program wakes once for both.
    Timer1.KeepInStepWith(Timer2);
}

void TForm1::FormCreate() {
    Form1->SetClientWidth(FieldWidth);
    Form1->SetClientHeight(FieldHeight);
}

void TForm1::FormKeyDown(std::int32_t key) { FormInput({.kind = TInputKind::KeyDown, .key = key}); }

void TForm1::FormKeyUp(std::int32_t key) { FormInput({.kind = TInputKind::KeyUp, .key = key}); }

void TForm1::FormMouseDown(TMouseButton button, std::int32_t x, std::int32_t y) {
    FormInput({.kind = TInputKind::MouseDown, .button = button, .x = x, .y = y});
}

void TForm1::FormMouseMove(std::int32_t x, std::int32_t y) {
    FormInput({.kind = TInputKind::MouseMove, .x = x, .y = y});
}

void TForm1::FormHide() { FormInput({.kind = TInputKind::Hide}); }

// Another window of this program took the focus: the releases of keys held now go there.
void TForm1::FormDeactivate() { FormInput({.kind = TInputKind::Deactivate}); }

// The keyboard went to another program or to one of our boxes: no key of this window is held
// any more. Behind another program the game goes on.
void TForm1::FormKeyboardLost() { FormInput({.kind = TInputKind::KeyboardLost}); }

void TForm1::Timer2Timer() { FormInput({.kind = TInputKind::Tick}); }

void TForm1::FormInput(const TInput& input) {
    if (playback_ != nullptr) {
        playback_->ViewerInput(input);
        return;
    }
    TakeInput(input);
}

// The drawing timer wakes before the rules run, since they may open a box whose frames must
// show what the input changed.
void TForm1::TakeInput(const TInput& input) {
    PictureMayChange();
    ApplyInput(input);
}

void TForm1::PlayBack(TPlaybackControls& controls) {
    playback_ = &controls;
    Timer2.SetEnabled(false);
}

// The frame is the whole scene as the state is now, but only the parts that changed since the
// last frame are drawn, once, into the buffer, and only they are sent. A frame in which nothing
// changed, with nothing owed to the window, holds the timer until something may change the
// picture again.
void TForm1::Timer1Timer() {
    buffer->SetPixelRatio(PixelRatio());  // drawn at the full resolution of the screen
    frameDamage_.Clear();
    sceneChanges_.Note(*buffer, frameDamage_);
    DrawSceneParts(buffer->Canvas(), frameDamage_);
    const bool shown = Canvas().Draw(0, 0, *buffer, frameDamage_);
    if (shown && frameDamage_.Empty()) Timer1.Hold();
    if (frameWatcher_ != nullptr) frameWatcher_->FrameDrawn();
}

void TForm1::PictureMayChange() { Timer1.Resume(); }

void TForm1::SetSimulationTimer(bool enabled) { Timer2.SetEnabled(enabled); }
std::int32_t TForm1::TickLength() const { return Timer2.Interval(); }

TReportAnswer TForm1::ShowReport(std::string_view text, std::int32_t killCount,
                                 std::int32_t hitPercent) {
    const TModalResult answer = ShowErrorDialog(*this, TranslatedReport(text, killCount, hitPercent));
    PictureMayChange();  // the box closed
    switch (answer) {
    case TModalResult::mrYes: return TReportAnswer::Yes;
    case TModalResult::mrNo: return TReportAnswer::No;
    case TModalResult::mrCancel: break;
    }
    return TReportAnswer::Closed;
}

void TForm1::ShowHelp(std::string_view caption, std::string_view text) {
    ShowMessageBox(*this, TranslatedHelp(caption), TranslatedHelp(text));
    PictureMayChange();  // the box closed
}

void TForm1::EndProgram() { TApplication::Terminate(); }
