// Creating a recording's file: --force replaces what is at the path and never writes through it.
#include "replay/recording_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace {

const char* const ExistsProblem = "the file exists; --force overwrites it";

}  // namespace

std::optional<std::string> CreateToWrite(const std::string& path, bool overwrite, std::FILE*& file) {
    namespace fs = std::filesystem;
    std::error_code error;
    // The link itself, not what it points to.
    switch (fs::symlink_status(path, error).type()) {
    case fs::file_type::not_found:
    case fs::file_type::none: break;  // nothing there, or it cannot be told: creating says why
    case fs::file_type::regular:
    case fs::file_type::symlink:
        if (!overwrite) return std::string(ExistsProblem);
        if (!fs::remove(path, error) && error) return error.message();
        break;
    case fs::file_type::directory: return std::make_error_code(std::errc::is_a_directory).message();
    default: return std::string("not a regular file");
    }
    // "x": created here and now, checked and made in one step, so that the file is this
    // program's own even if something took the path meanwhile, a link least of all.
    file = std::fopen(path.c_str(), "wbx");
    if (file != nullptr) return std::nullopt;
    const int failure = errno;
    return std::string(failure == EEXIST ? ExistsProblem : std::strerror(failure));
}
