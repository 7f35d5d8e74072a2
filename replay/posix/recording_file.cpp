// A recording's file on a POSIX system: opened to read without waiting, then only a regular file;
// created held with an exclusive lock (flock) for as long as the game records into it.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "replay/recording_file.h"
#include "replay/system_file.h"

namespace {

std::string SystemError(int error) { return std::strerror(error); }

// What keeps the open file from being read, or nothing.
std::optional<std::string> Unreadable(int descriptor) {
    struct stat status {};
    if (fstat(descriptor, &status) != 0) return SystemError(errno);
    if (S_ISDIR(status.st_mode)) return "cannot be read: " + SystemError(EISDIR);
    if (!S_ISREG(status.st_mode)) return std::string("cannot be read: not a regular file");
    // Reads wait for the disk as usual from here on.
    const int flags = fcntl(descriptor, F_GETFL);
    if (flags < 0 || fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) != 0) return SystemError(errno);
    return std::nullopt;
}

// Opens what is at `path` to look at it: never through a link, never waiting on a FIFO.
int OpenToLook(const std::string& path) {
    return open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}

// Takes the lock without waiting; false only where another holds it (a file system without
// locks holds nothing).
bool Lock(int descriptor, int kind) { return flock(descriptor, kind | LOCK_NB) == 0 || errno != EWOULDBLOCK; }

// Whether the open file is still the one at `path`, not one put there since.
bool StillAt(int descriptor, const std::string& path) {
    struct stat opened {}, named {};
    return fstat(descriptor, &opened) == 0 && lstat(path.c_str(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

}  // namespace

std::optional<std::string> OpenToRead(const std::string& path, std::FILE*& file) {
    // Without O_NONBLOCK opening a FIFO would wait until something opened it to write.
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) return SystemError(errno);
    std::optional<std::string> problem = Unreadable(descriptor);
    if (!problem) {
        file = fdopen(descriptor, "rb");
        if (file != nullptr) return std::nullopt;
        problem = SystemError(errno);
    }
    close(descriptor);
    return problem;
}

std::optional<std::string> FolderProblem(const std::string& folder) {
    if (access(folder.c_str(), W_OK | X_OK) == 0) return std::nullopt;
    return SystemError(errno);
}

// A shared lock, so that two games looking at once do not keep each other out.
bool InUse(const std::string& path) {
    const int descriptor = OpenToLook(path);
    if (descriptor < 0) return false;  // gone, a link, or unreadable: nothing a game holds
    const bool held = !Lock(descriptor, LOCK_SH);
    close(descriptor);
    return held;
}

std::optional<std::string> CreateHeld(const std::string& path, const char* existsProblem, std::FILE*& file) {
    // O_EXCL: made here and now, checked and made in one step, so that the file is this
    // program's own even if something took the path meanwhile, a link least of all.
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666);
    if (descriptor < 0) return errno == EEXIST ? std::string(existsProblem) : SystemError(errno);
    // Another game that came in the moment before the lock is about to replace it, or has.
    std::optional<std::string> problem;
    if (!Lock(descriptor, LOCK_EX) || !StillAt(descriptor, path)) {
        problem = ReplacedMeanwhileProblem;
    } else if ((file = fdopen(descriptor, "wb")) == nullptr) {
        problem = SystemError(errno);
    }
    if (problem) close(descriptor);
    return problem;
}

// The old file is held while it is replaced, so that a game that looks at it meanwhile finds it in
// use; one that held it before is recording into it.
std::optional<std::string> PutInPlace(const std::string& temporary, const std::string& path, std::FILE*&) {
    const int old = OpenToLook(path);  // gone, a link or unreadable: nothing a game holds
    std::optional<std::string> problem;
    if (old >= 0 && !Lock(old, LOCK_EX)) {
        problem = InUseProblem;
    } else if (old >= 0 && !StillAt(old, path)) {
        problem = ReplacedMeanwhileProblem;
    } else if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        problem = SystemError(errno);
    }
    if (old >= 0) close(old);
    return problem;
}
