// A game played in the window and recorded: the recorder hears the rules' input and serves them
// in the window's place.
#include "window/recorded_play.h"

#include "game/random.h"
#include "window/form1.h"

TRecordedPlay::TRecordedPlay()
    : start_(std::chrono::steady_clock::now()),
      recorder_(writer_, GameSeed(), [this] {
          return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                std::chrono::steady_clock::now() - start_)
                                                .count());
      }) {}

std::optional<std::string> TRecordedPlay::Create(const std::string& path, bool overwrite,
                                                 const std::string& programVersion) {
    const TReplayHeader header{.programVersion = programVersion,
                               .seed = recorder_.StartSeed(),
                               .tickLength = SimulationInterval,
                               .checkInterval = CheckInterval};
    if (auto problem = writer_.Create(path, overwrite, header)) return problem;
    start_ = std::chrono::steady_clock::now();
    SetRandomSource(&recorder_);
    return std::nullopt;
}

void TRecordedPlay::Attach(TWindowServices& services) {
    recorder_.StandBefore(services);
    flushTimer_ = std::make_unique<TTimer>();
    flushTimer_->SetInterval(static_cast<std::int32_t>(MaxBlockAge));
    flushTimer_->OnTimer = [this] { recorder_.Flush(); };
    flushTimer_->SetEnabled(true);
}

void TRecordedPlay::End() {
    flushTimer_.reset();
    recorder_.End();
}
