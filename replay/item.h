// One recorded item and the header of a recording, decoded, and their encoding in a file.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "replay/bytes.h"
#include "replay/format.h"

using TStateCheck = std::array<std::uint32_t, StatePartCount>;

struct TReplayItem {
    TItemKind kind = TItemKind::Tick;
    std::uint64_t time = 0;  // milliseconds since the recording began
    std::int32_t key = 0;    // KeyDown, KeyUp
    std::uint8_t code = 0;   // the button of MouseDown, the answer of ReportAnswer
    std::int32_t x = 0;      // MouseDown, MouseMove
    std::int32_t y = 0;
    std::uint64_t seed = 0;  // Seed
    std::int32_t draw = 0;   // Draw
    TStateCheck check{};     // Check
};

struct TReplayHeader {
    std::string programVersion;  // the version of the program that wrote the file
    std::uint64_t seed = 0;      // the random source's seed at start-up
    std::uint32_t tickLength = 0;     // milliseconds of game time per tick
    std::uint32_t checkInterval = CheckInterval;  // ticks between check values
    TDrawSource draws = TDrawSource::Generator;
};

// An item's time, in milliseconds since the recording began, is at most 10¹² (about 31 years):
// no session lasts so long, and a replay's clock counts it in nanoseconds without overflow.
inline constexpr std::uint64_t MaxItemTime = 1'000'000'000'000;
inline constexpr std::size_t MaxProgramVersionLength = 64;
inline constexpr std::uint32_t MaxTickLength = 1000;
// A recording checks its state at least this often, in ticks, so that no file of a long game
// verifies without checks.
inline constexpr std::uint32_t MaxCheckInterval = 1000;
// The longest header: the version's length and bytes, the seed, two varints and the draws' byte.
inline constexpr std::size_t MaxHeaderSize = 10 + MaxProgramVersionLength + 8 + 10 + 10 + 1;

// Appends the item, its time written as the difference to `previousTime` (not after it).
void EncodeItem(const TReplayItem& item, std::uint64_t previousTime, TByteSink& sink);
// Reads one item whose time follows `previousTime`; false for an unknown kind or a field out of
// its range, a time beyond MaxItemTime or a mouse beyond MaxMouseCoordinate among them (the
// source may be overrun too, which the caller tests).
bool DecodeItem(TByteSource& source, std::uint64_t previousTime, TReplayItem& item);

// Whether every field lies in its range: the version printable ASCII (it is shown in messages)
// of at most MaxProgramVersionLength bytes, the tick length from 1 to MaxTickLength, the check
// interval from 1 to MaxCheckInterval, the draws' source one of its codes.
bool HeaderFits(const TReplayHeader& header);
// Appends at most MaxHeaderSize bytes; false, with nothing written, for a header that does not fit.
bool EncodeHeader(const TReplayHeader& header, TByteSink& sink);
// False when a field is out of its range.
bool DecodeHeader(TByteSource& source, TReplayHeader& header);
