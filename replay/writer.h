// Writes a recording as it goes: the preamble and header at once, then blocks of items, each
// written out whole as soon as it is closed, so that the file is readable up to its last block
// however the program ends.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "replay/item.h"

class TReplayWriter {
public:
    TReplayWriter();
    ~TReplayWriter();
    TReplayWriter(const TReplayWriter&) = delete;
    TReplayWriter& operator=(const TReplayWriter&) = delete;

    // Creates the file with its preamble and header, written through to the system (see
    // CreateToWrite: an existing file is kept unless `overwrite`, and replaced only by a whole
    // new one). Returns what went wrong, in a few words, or nothing; a header that does not fit
    // the format is refused before anything is created.
    std::optional<std::string> Create(const std::string& path, bool overwrite,
                                      const TReplayHeader& header);

    // Adds an item to the open block; the block is closed and written when it fills up.
    void Add(const TReplayItem& item);
    // Closes the open block and writes it, if it holds anything.
    void Flush();
    // Flushes and closes the file.
    void Close();

    // A write failed: what the system said, once, and from then on nothing more is written.
    bool Failed() const { return failed_; }
    const std::string& Problem() const { return problem_; }
    const std::string& Path() const { return path_; }
    const TReplayHeader& Header() const { return header_; }

private:
    std::size_t CloseBlock(TBlockKind kind, std::size_t size);
    void WriteBlock(std::size_t size);

    std::string path_;
    TReplayHeader header_;
    std::FILE* file_ = nullptr;
    std::vector<std::uint8_t> block_;  // head, payload and room for the check, made once
    std::size_t payloadSize_ = 0;
    std::uint64_t lastTime_ = 0;
    bool failed_ = false;
    std::string problem_;
};
