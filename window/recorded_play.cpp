// A game played in the window and recorded: the recorder hears the rules' input and serves them
// in the window's place.
#include "window/recorded_play.h"

#include "game/random.h"
#include "replay/recording_file.h"
#include "window/form1.h"

// The recorder gets writer_ by reference to a member and a clock that reads start_ anew at each
// call, so a later change of start_ moves the zero of the recording's time.
TRecordedPlay::TRecordedPlay(TProblemSink said)
    : start_(std::chrono::steady_clock::now()),
      recorder_(
          writer_, GameSeed(),
          [this] {
              return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                    std::chrono::steady_clock::now() - start_)
                                                    .count());
          },
          std::move(said)) {}

std::optional<std::string> TRecordedPlay::Prepare(const std::string& path, bool overwrite,
                                                  const std::string& programVersion) {
    path_ = path;
    overwrite_ = overwrite;
    // Held until Attach creates the file; the seed comes from the recorder itself, so header and
    // recorder cannot disagree.
    header_ = {.programVersion = programVersion,
               .seed = recorder_.StartSeed(),
               .tickLength = SimulationInterval,
               .checkInterval = CheckInterval};
    if (auto problem = CheckToWrite(path, overwrite)) return problem;
    // Only the random source changes; services and recorder stay those of the present host. The
    // scope points at recorder_, which is declared before asSource_ and so is destroyed after it.
    asSource_.emplace(
        TRulesHost{.services = RulesHost().services, .random = &recorder_, .recorder = RulesHost().recorder});
    return std::nullopt;
}

std::optional<std::string> TRecordedPlay::Attach(TWindowServices& services) {
    if (auto problem = writer_.Create(path_, overwrite_, header_)) return problem;
    // Time counts from here, so setting up the window adds nothing to the items' times.
    start_ = std::chrono::steady_clock::now();
    recorder_.StandBefore(services);
    flushTimer_ = std::make_unique<TTimer>();
    flushTimer_->SetInterval(static_cast<std::int32_t>(MaxBlockAge));
    flushTimer_->OnTimer = [this] { recorder_.Flush(); };
    flushTimer_->SetEnabled(true);
    return std::nullopt;
}

bool TRecordedPlay::End() {
    // The timer goes first, so that no flush reaches the recorder once it has ended.
    flushTimer_.reset();
    return recorder_.End();
}
