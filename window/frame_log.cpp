// The frame log of the tests: after each frame, "items hash" on a line of its own.
#include "window/frame_log.h"

#include "replay/recording_file.h"
#include "window/scene.h"

namespace {

std::uint64_t PictureHash(const QImage& picture) {
    std::uint64_t hash = 0xCBF29CE484222325u;
    const uchar* bits = picture.constBits();
    const auto size = static_cast<std::size_t>(picture.sizeInBytes());
    for (std::size_t i = 0; i < size; ++i) hash = (hash ^ bits[i]) * 0x100000001B3u;
    return hash;
}

}  // namespace

TFrameLog::~TFrameLog() {
    if (log_ != nullptr) std::fclose(log_);
}

std::optional<std::string> TFrameLog::Open(TForm1& form, const std::string& path,
                                           std::function<std::uint64_t()> items) {
    // As a recording's file is made, replacing what is there.
    if (auto problem = CreateToWrite(path, true, {}, log_)) return problem;
    items_ = std::move(items);
    form.WatchFrames(*this);
    return std::nullopt;
}

// Each line goes out at once (the file is unbuffered), so that the log is whole however the
// program ends.
void TFrameLog::FrameDrawn() {
    std::fprintf(log_, "%llu %016llx\n", static_cast<unsigned long long>(items_()),
                 static_cast<unsigned long long>(PictureHash(buffer->Image())));
}
