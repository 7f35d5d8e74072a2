// A recording's file on Windows, where opening waits for nothing: read only from a regular file;
// created shared for reading alone, so that while a game records no other program writes,
// replaces or removes the file.
#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "replay/recording_file.h"
#include "replay/system_file.h"

namespace {

std::string SystemError(int error) { return std::strerror(error); }

// Opens `path` to write, shared for reading alone; `how` says whether it is made anew.
std::optional<std::string> OpenHeld(const std::string& path, int how, std::FILE*& file) {
    const int descriptor = _sopen(path.c_str(), _O_WRONLY | _O_BINARY | _O_NOINHERIT | how, _SH_DENYWR,
                                  _S_IREAD | _S_IWRITE);
    if (descriptor < 0) return SystemError(errno);
    file = _fdopen(descriptor, "wb");
    if (file != nullptr) return std::nullopt;
    const int failure = errno;
    _close(descriptor);
    return SystemError(failure);
}

}  // namespace

std::optional<std::string> OpenToRead(const std::string& path, std::FILE*& file) {
    file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return SystemError(errno);
    struct _stat64 status {};
    if (_fstat64(_fileno(file), &status) == 0 && (status.st_mode & _S_IFMT) == _S_IFREG) return std::nullopt;
    std::fclose(file);
    file = nullptr;
    return std::string("cannot be read: not a regular file");
}

std::optional<std::string> FolderProblem(const std::string& folder) {
    struct _stat64 status {};
    if (_stat64(folder.c_str(), &status) != 0) return SystemError(errno);
    if ((status.st_mode & _S_IFMT) != _S_IFDIR) return SystemError(ENOTDIR);
    return std::nullopt;
}

// Asking to delete the file is refused while a program has it open without sharing that, as a
// recording game does.
bool InUse(const std::string& path) {
    const HANDLE handle = CreateFileA(path.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle != INVALID_HANDLE_VALUE) {
        CloseHandle(handle);
        return false;
    }
    return GetLastError() == ERROR_SHARING_VIOLATION;
}

std::optional<std::string> CreateHeld(const std::string& path, const char* existsProblem, std::FILE*& file) {
    auto problem = OpenHeld(path, _O_CREAT | _O_EXCL, file);
    if (problem && errno == EEXIST) return std::string(existsProblem);
    return problem;
}

// A file open without sharing its deletion cannot be renamed, so the new one is closed for the
// moment of its move and opened again at its place.
std::optional<std::string> PutInPlace(const std::string& temporary, const std::string& path, std::FILE*& file) {
    if (InUse(path)) return std::string(InUseProblem);
    std::fclose(file);
    file = nullptr;
    // The link itself is replaced, not its target.
    if (!MoveFileExA(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING)) {
        const DWORD failure = GetLastError();
        OpenHeld(temporary, 0, file);  // for the caller to close and remove
        return failure == ERROR_SHARING_VIOLATION ? std::string(InUseProblem)
                                                  : std::system_category().message(static_cast<int>(failure));
    }
    if (auto problem = OpenHeld(path, _O_APPEND, file)) return errno == EACCES ? std::string(InUseProblem) : *problem;
    return std::nullopt;
}
