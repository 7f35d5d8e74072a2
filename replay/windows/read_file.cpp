// Opening a recording to read on Windows, where opening waits for nothing: only a regular file.
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "replay/recording_file.h"

std::optional<std::string> OpenToRead(const std::string& path, std::FILE*& file) {
    file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return std::string(std::strerror(errno));
    struct _stat64 status {};
    if (_fstat64(_fileno(file), &status) == 0 && (status.st_mode & _S_IFMT) == _S_IFREG) return std::nullopt;
    std::fclose(file);
    file = nullptr;
    return std::string("cannot be read: not a regular file");
}
