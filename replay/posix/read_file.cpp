// Opening a recording to read on a POSIX system: without waiting, then only a regular file.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "replay/recording_file.h"

namespace {

// What keeps the open file from being read, or nothing.
std::optional<std::string> Unreadable(int descriptor) {
    struct stat status {};
    if (fstat(descriptor, &status) != 0) return std::string(std::strerror(errno));
    if (S_ISDIR(status.st_mode)) return "cannot be read: " + std::string(std::strerror(EISDIR));
    if (!S_ISREG(status.st_mode)) return std::string("cannot be read: not a regular file");
    // Reads wait for the disk as usual from here on.
    const int flags = fcntl(descriptor, F_GETFL);
    if (flags < 0 || fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) != 0) return std::string(std::strerror(errno));
    return std::nullopt;
}

}  // namespace

std::optional<std::string> OpenToRead(const std::string& path, std::FILE*& file) {
    // Without O_NONBLOCK opening a FIFO would wait until something opened it to write.
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) return std::string(std::strerror(errno));
    std::optional<std::string> problem = Unreadable(descriptor);
    if (!problem) {
        file = fdopen(descriptor, "rb");
        if (file != nullptr) return std::nullopt;
        problem = std::strerror(errno);
    }
    close(descriptor);
    return problem;
}
