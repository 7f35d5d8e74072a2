// Reads a recording block by block and tells an early end (a cut-off file) from damage.
#include "replay/reader.h"

#include <cerrno>
#include <cstring>

#include "replay/crc32.h"

namespace {

std::string AtByte(std::uint64_t offset) { return " at byte " + std::to_string(offset); }

}  // namespace

// The buffer has room for a head, the largest payload and its CRC, so ReadBlock never resizes it
// and payload_ can point into it.
TReplayReader::TReplayReader(std::FILE* file)
    : file_(file), block_(BlockHeadSize + MaxBlockPayload + BlockCheckSize) {}

// Always returns false, so that a caller can record the ending and fail in one return statement.
bool TReplayReader::Stop(TEnding ending, const std::string& problem) {
    ending_ = ending;
    problem_ = problem;
    return false;
}

bool TReplayReader::Damaged(const std::string& what, std::uint64_t offset) {
    return Stop(TEnding::Damaged, what + AtByte(offset));
}

std::optional<std::string> TReplayReader::ReadHeader() {
    if (ReadStart()) return std::nullopt;
    return problem_;
}

bool TReplayReader::ReadStart() {
    std::uint8_t preamble[ReplayPreambleSize];
    const std::size_t got = std::fread(preamble, 1, sizeof preamble, file_);
    offset_ = got;
    // Tested before the byte count, since a failed read also comes back short and would pass for a
    // file of another kind.
    if (std::ferror(file_) != 0) return Stop(TEnding::Damaged, std::string("cannot be read: ") + std::strerror(errno));
    // The length comes first: memcmp must not compare bytes that fread did not fill.
    if (got < sizeof ReplayMagic || std::memcmp(preamble, ReplayMagic, sizeof ReplayMagic) != 0) {
        return Stop(TEnding::Damaged, "not a recorded game (no CSREPLAY at byte 0)");
    }
    if (got < sizeof preamble) return Damaged("the file ends inside its preamble", got);
    // Low byte first: bytes 8 and 9 holding 01 02 give 0x0201, which is 513.
    version_ = static_cast<std::uint16_t>(preamble[8] | preamble[9] << 8);
    if (version_ == 0) return Damaged("format version 0 does not exist", 8);
    if (version_ > ReplayFormatVersion) {
        return Stop(TEnding::Damaged,
                    "format version " + std::to_string(version_) + AtByte(8) +
                        " is newer than this program reads (up to " +
                        std::to_string(ReplayFormatVersion) + "); a later version of the game plays it");
    }
    if (!ReadBlock(TBlockKind::Header)) {
        // ReadBlock leaves the problem empty when the file ends right after the preamble, so the
        // words are supplied here; a header cut short keeps its own.
        if (ending_ == TEnding::Normal) problem_ = "the file has no header" + AtByte(offset_);
        if (ending_ != TEnding::Damaged) ending_ = TEnding::Damaged;  // no game without a header
        return false;
    }
    // The fields must fill the payload exactly: running past it and leaving bytes over both count
    // as malformed.
    if (!DecodeHeader(payload_, header_) || payload_.overrun || !payload_.AtEnd()) {
        return Damaged("the header is malformed", payloadOffset_);
    }
    payload_ = TByteSource{nullptr, 0};
    return true;
}

// Reads the next block whole into block_ and checks its kind, size and CRC. At the end of the
// file it stops with Normal; the caller decides what that end means.
bool TReplayReader::ReadBlock(TBlockKind expected) {
    // Kept because offset_ moves on with each read, while the messages name the byte where the
    // block begins.
    const std::uint64_t start = offset_;
    std::uint8_t* const data = block_.data();
    const std::size_t headGot = std::fread(data, 1, BlockHeadSize, file_);
    offset_ += headGot;
    if (headGot == 0) return Stop(TEnding::Normal, std::string());
    if (headGot < BlockHeadSize) {
        return Stop(TEnding::Early, "the file stops inside a block's head" + AtByte(start));
    }
    TByteSource head{data, BlockHeadSize};
    const std::uint8_t kind = head.Byte();
    const std::uint32_t size = head.Fixed32();
    // The head has its own CRC, checked before kind or size is acted on, so a corrupted size never
    // decides how much to read.
    if (head.Fixed32() != Crc32(0, data, BlockHeadFieldsSize)) return Damaged("a block's head does not match its CRC", start);
    if (kind != static_cast<std::uint8_t>(expected)) {
        return Damaged("a block of unexpected kind " + std::to_string(kind), start);
    }
    // This bound keeps the read below inside block_.
    if (size > MaxBlockPayload) {
        return Damaged("a block claims " + std::to_string(size) + " bytes, more than " +
                           std::to_string(MaxBlockPayload),
                       start);
    }
    const std::size_t rest = size + BlockCheckSize;
    const std::size_t got = std::fread(data + BlockHeadSize, 1, rest, file_);
    offset_ += got;
    if (got < rest) return Stop(TEnding::Early, "the file stops inside a block" + AtByte(start));
    TByteSource check{data + BlockHeadSize + size, BlockCheckSize};
    // This CRC runs from the block's first byte, so it covers the head as well as the payload.
    if (check.Fixed32() != Crc32(0, data, BlockHeadSize + size)) {
        return Damaged("a block's CRC does not match", start);
    }
    // A view into block_, not a copy: the next ReadBlock overwrites it, so Next reads on only once
    // the payload is used up.
    payload_ = TByteSource{data + BlockHeadSize, size};
    payloadOffset_ = start + BlockHeadSize;
    return true;
}

bool TReplayReader::Next(TReplayItem& item) {
    if (ending_ != TEnding::None) return false;
    // A loop, not a single test, so that a block with an empty payload is passed over.
    while (payload_.AtEnd()) {
        if (!ReadBlock(TBlockKind::Items)) {
            // A file that ends between blocks without an End item was cut off, so ReadBlock's
            // Normal becomes Early here.
            if (ending_ == TEnding::Normal) {
                ending_ = TEnding::Early;
                problem_ = "the file stops after its last block" + AtByte(offset_);
            }
            return false;
        }
    }
    // A payload that begins at byte 40 with 12 bytes already decoded puts this item at byte 52.
    itemOffset_ = payloadOffset_ + payload_.position;
    if (!DecodeItem(payload_, lastTime_, item) || payload_.overrun) {
        return Damaged("a malformed item", itemOffset_);
    }
    // Times are stored as differences and carry on across blocks: 5 and then 7 decode to 5 and 12.
    lastTime_ = item.time;
    if (item.kind == TItemKind::End) {
        if (!payload_.AtEnd()) {
            return Damaged("data after the recorded end", payloadOffset_ + payload_.position);
        }
        // Tries for one byte more, which must not be there. offset_ is not advanced, so it names
        // that first extra byte.
        if (std::fread(block_.data(), 1, 1, file_) != 0) {
            return Damaged("data after the recorded end", offset_);
        }
        // The End item itself is still handed out with true; the call after it returns false.
        ending_ = TEnding::Normal;
    }
    return true;
}
