// Creating a recording's file: what is at the path is looked at first, and --force replaces it
// with a whole new file in one step, never writing through it.
#include "replay/recording_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>
#include <system_error>

#include "replay/system_file.h"

namespace {

namespace fs = std::filesystem;

const char* const ExistsProblem = "the file exists; --force overwrites it";
const char* const CreatedMeanwhileProblem = "another program created the file meanwhile";

// What is at `path`: nothing, or what `overwrite` lets `replace`; otherwise what keeps it.
std::optional<std::string> LookAt(const std::string& path, bool overwrite, bool& replace) {
    std::error_code error;
    // The link itself, not what it points to.
    switch (fs::symlink_status(path, error).type()) {
    case fs::file_type::not_found:
    case fs::file_type::none: replace = false; return std::nullopt;  // nothing there, or it cannot be told: creating says why
    case fs::file_type::regular:
    case fs::file_type::symlink:
        if (!overwrite) return std::string(ExistsProblem);
        replace = true;
        return std::nullopt;
    case fs::file_type::directory: return std::make_error_code(std::errc::is_a_directory).message();
    default: return std::string("not a regular file");
    }
}

std::string FolderOf(const std::string& path) {
    const fs::path folder = fs::path(path).parent_path();
    return folder.empty() ? std::string(".") : folder.string();
}

// A name in the folder of `path` that nothing else uses.
std::string NameBeside(const std::string& path) {
    std::random_device entropy;
    const unsigned long long number = (static_cast<unsigned long long>(entropy()) << 32) | entropy();
    char name[48];
    std::snprintf(name, sizeof name, "circle-shooter-%016llx.new", number);
    return (fs::path(FolderOf(path)) / name).string();
}

std::optional<std::string> Write(std::FILE* file, std::span<const std::uint8_t> bytes) {
    if (bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size()) return std::nullopt;
    return std::string(std::strerror(errno));
}

}  // namespace

std::optional<std::string> CheckToWrite(const std::string& path, bool overwrite) {
    bool replace = false;
    if (auto problem = LookAt(path, overwrite, replace)) return problem;
    if (auto problem = FolderProblem(FolderOf(path))) return problem;
    if (replace && InUse(path)) return std::string(InUseProblem);
    return std::nullopt;
}

std::optional<std::string> CreateToWrite(const std::string& path, bool overwrite,
                                         std::span<const std::uint8_t> start, std::FILE*& file) {
    bool replace = false;
    if (auto problem = LookAt(path, overwrite, replace)) return problem;
    // Made at the path itself where nothing is there; something that comes meanwhile stays.
    const std::string made = replace ? NameBeside(path) : path;
    if (auto problem = CreateHeld(made, overwrite ? CreatedMeanwhileProblem : ExistsProblem, file)) return problem;
    // Unbuffered: each write goes to the system at once, whole.
    std::setvbuf(file, nullptr, _IONBF, 0);
    std::optional<std::string> problem = Write(file, start);
    if (!problem && replace) problem = PutInPlace(made, path, file);
    if (problem) {
        if (file != nullptr) std::fclose(file);
        file = nullptr;
        std::remove(made.c_str());  // this program's own, held until now
    }
    return problem;
}
