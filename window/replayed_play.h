// A recorded game played back in the window at its true speed: the recorded input reaches the
// rules through the window, as live input does, each box shows and is answered as it was, and of
// the viewer's input only the pause keys and closing the window count.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "replay/played_recording.h"
#include "replay/problem_sink.h"
#include "replay/replay.h"
#include "window/form1.h"

class TReplayedPlay final : public TReplayStage, public TPlaybackControls {
public:
    // What the end of the file says of it, should it stop early or differ, goes to `said`.
    explicit TReplayedPlay(TProblemSink said);

    // Opens the file and reads its header; returns what is wrong, or nothing.
    std::optional<std::string> Open(const std::string& path);
    // Once the window exists: takes its input and its simulation timer, and starts the replay
    // as soon as the event loop runs. At the end of the file the program ends, with status 1
    // where the file differs or is damaged; a file that stops early or differs is said first.
    void Attach(TForm1& form);
    // Items played so far.
    std::uint64_t Items() const { return recording_.Items(); }

    // TReplayStage
    bool WaitUntil(std::uint64_t time) override;
    void Apply(const TInput& input) override;
    void ReportShown(std::string_view text, std::int32_t killCount, std::int32_t hitPercent) override;
    void HelpShown(std::string_view caption, std::string_view text) override;
    void BoxClosed() override;

    // TPlaybackControls
    void ViewerInput(const TInput& input) override;

private:
    using TClock = std::chrono::steady_clock;

    void Play();
    void TogglePause();
    void Wake();

    TProblemSink said_;
    TPlayedRecording recording_;
    TForm1* form_ = nullptr;
    TClock::time_point start_;
    TClock::time_point pausedAt_;
    bool paused_ = false;
    bool closing_ = false;
    bool woken_ = false;
    class QEventLoop* waiting_ = nullptr;  // the wait running now
};
