// Reads a recording block by block, checking each block's CRC, and gives its items in order.
// It holds one block at a time, so a file of any size or content needs no more memory than that.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "replay/item.h"

class TReplayReader {
public:
    // How the items came to an end.
    enum class TEnding {
        None,     // not yet
        Normal,   // the program's end was recorded
        Early,    // the file stops before that, between blocks or inside its last one
        Damaged,  // the file is not a recording this program reads, or is damaged
    };

    // Reads from `file`, which stays the caller's.
    explicit TReplayReader(std::FILE* file);

    // Reads the preamble and the header. Returns what is wrong (as Problem() does, Ending() then
    // Damaged), or nothing.
    std::optional<std::string> ReadHeader();
    const TReplayHeader& Header() const { return header_; }

    // The next item, or false at the end, whose kind Ending() and Problem() tell.
    bool Next(TReplayItem& item);
    TEnding Ending() const { return ending_; }
    // What is wrong or where the file stops, in a few words with the byte's offset.
    const std::string& Problem() const { return problem_; }
    // Where the item last given begins in the file.
    std::uint64_t ItemOffset() const { return itemOffset_; }

private:
    bool ReadStart();
    bool ReadBlock(TBlockKind expected);
    bool Stop(TEnding ending, const std::string& problem);
    bool Damaged(const std::string& what, std::uint64_t offset);

    std::FILE* file_;
    std::vector<std::uint8_t> block_;  // one block, made once at its largest size
    TByteSource payload_{nullptr, 0};
    std::uint64_t offset_ = 0;         // bytes of the file read so far
    std::uint64_t payloadOffset_ = 0;  // where the payload of the block in hand begins
    std::uint64_t itemOffset_ = 0;
    std::uint64_t lastTime_ = 0;
    std::uint16_t version_ = 0;
    TReplayHeader header_;
    TEnding ending_ = TEnding::None;
    std::string problem_;
};
