// A recording played from its file, for --verify and for the window's replay alike: opening it,
// reading its header, playing it on a stage, and what its end means for the program.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "replay/reader.h"
#include "replay/replay.h"

class TPlayedRecording {
public:
    TPlayedRecording();
    ~TPlayedRecording();
    TPlayedRecording(const TPlayedRecording&) = delete;
    TPlayedRecording& operator=(const TPlayedRecording&) = delete;

    // Opens `path` (see OpenToRead) and reads its header, for a replay on `stage`. Returns what is
    // wrong, or nothing.
    std::optional<std::string> Open(const std::string& path, TReplayStage& stage);
    // Once opened: plays every item (see TReplay::Play).
    TReplayResult Play() { return replay_->Play(); }

    const TReplayHeader& Header() const { return reader_->Header(); }
    std::int64_t Ticks() const { return replay_->Ticks(); }
    std::int64_t Checks() const { return replay_->Checks(); }
    // Items played so far; none before the file is open.
    std::uint64_t Items() const { return replay_ ? replay_->Items() : 0; }

private:
    std::FILE* file_ = nullptr;
    std::unique_ptr<TReplayReader> reader_;
    std::unique_ptr<TReplay> replay_;
};

// What a replay's end says of its file. Nothing where it came to the recorded end, or where the
// stage stopped it; "ends early: …" for a file that stops early, which has played all it holds and
// so does not fail; and what is wrong, failing, for a file that parts from the rules or is damaged.
struct TReplayVerdict {
    std::optional<std::string> problem;
    bool fails = false;
};

TReplayVerdict VerdictOf(const TReplayResult& result);
