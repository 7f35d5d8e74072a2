// A recording played from its file: the front end that --verify and the window's replay share.
#include "replay/played_recording.h"

#include "replay/recording_file.h"

// Opens a recording by building a reader on the file and a replay on the reader, and turns a
// replay's result into a verdict.
TPlayedRecording::TPlayedRecording() = default;

TPlayedRecording::~TPlayedRecording() {
    // Reverse of the order in Open: the replay refers to the reader and the reader to the file, so
    // the file closes last.
    replay_.reset();
    reader_.reset();
    if (file_ != nullptr) std::fclose(file_);
}

std::optional<std::string> TPlayedRecording::Open(const std::string& path, TReplayStage& stage) {
    if (auto problem = OpenToRead(path, file_)) return problem;
    reader_ = std::make_unique<TReplayReader>(file_);
    if (auto problem = reader_->ReadHeader()) return problem;
    replay_ = std::make_unique<TReplay>(*reader_, stage);
    return std::nullopt;
}

TReplayVerdict VerdictOf(const TReplayResult& result) {
    switch (result.kind) {
    case TReplayResult::TKind::Complete:
    case TReplayResult::TKind::Stopped: return {};
    case TReplayResult::TKind::EndsEarly: return {.problem = "ends early: " + result.problem};
    case TReplayResult::TKind::Differs:
    case TReplayResult::TKind::Damaged: break;
    }
    // Differs and Damaged break out of the switch to here.
    return {.problem = result.problem, .fails = true};
}
