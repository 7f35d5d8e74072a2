// Files for the tests of recorded games: a scratch folder, reading and writing whole files, and
// a recording played back with what it showed collected.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "replay/replay.h"

// A folder of its own under the system's temporary folder, gone with the object.
class TScratchFolder {
public:
    TScratchFolder();
    ~TScratchFolder();
    TScratchFolder(const TScratchFolder&) = delete;
    TScratchFolder& operator=(const TScratchFolder&) = delete;

    std::string File(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

std::vector<std::uint8_t> ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);

// A game that ended with a report, as the replay showed it.
struct TShownGame {
    std::int64_t caughtAtTick;
    std::int32_t kills;
    std::int32_t shots;
    std::string report;
    TReportAnswer answer;
};

// What a replay on the rules came to.
struct TPlayedBack {
    bool headerRead = false;
    TReplayResult result;  // with the header's problem when it could not be read
    std::int64_t ticks = 0;
    std::int64_t checks = 0;
    std::vector<TShownGame> games;
    std::int32_t kills = 0;  // at the end
    std::int32_t shots = 0;
};

// Plays the file back on the rules; `afterTick`, when given, runs after each tick with its
// number, counted from 1.
TPlayedBack PlayBack(const std::string& path,
                     const std::function<void(std::int64_t tick)>& afterTick = nullptr);
