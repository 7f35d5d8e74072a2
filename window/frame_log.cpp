// The frame log of the tests: after each frame, "items hash" on a line of its own.
#include "window/frame_log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "window/form1.h"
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

std::optional<std::string> LogFrames(TForm1& form, const std::string& path,
                                     std::function<std::uint64_t()> items) {
    std::FILE* log = std::fopen(path.c_str(), "w");
    if (log == nullptr) return std::string(std::strerror(errno));
    // Open to the program's end, which flushes it.
    form.Timer1.OnTimer = [&form, log, items = std::move(items)] {
        form.Timer1Timer();
        std::fprintf(log, "%llu %016llx\n", static_cast<unsigned long long>(items()),
                     static_cast<unsigned long long>(PictureHash(buffer->Image())));
        std::fflush(log);
    };
    return std::nullopt;
}
