// Writes a recording as it goes, block by block, each carried to the system when it closes.
#include "replay/writer.h"

#include <cerrno>
#include <cstring>

#include "replay/crc32.h"
#include "replay/recording_file.h"

namespace {

std::string SystemError(int error) { return std::strerror(error); }

}  // namespace

TReplayWriter::TReplayWriter() : block_(BlockHeadSize + MaxBlockPayload + BlockCheckSize) {}

TReplayWriter::~TReplayWriter() { Close(); }

std::optional<std::string> TReplayWriter::Create(const std::string& path, bool overwrite,
                                                 const TReplayHeader& header) {
    path_ = path;
    header_ = header;
    if (!HeaderFits(header)) return std::string("the recording's header does not fit its format");
    // The preamble and the header block, the file's first bytes, in one piece.
    std::uint8_t start[ReplayPreambleSize + BlockHeadSize + MaxHeaderSize + BlockCheckSize];
    std::memcpy(start, ReplayMagic, sizeof ReplayMagic);
    start[8] = static_cast<std::uint8_t>(ReplayFormatVersion & 0xFF);
    start[9] = static_cast<std::uint8_t>(ReplayFormatVersion >> 8);
    TByteSink sink{block_.data() + BlockHeadSize};
    EncodeHeader(header, sink);  // it fits, as checked above
    const std::size_t headerBlock = CloseBlock(TBlockKind::Header, sink.size);
    std::memcpy(start + ReplayPreambleSize, block_.data(), headerBlock);
    return CreateToWrite(path, overwrite, {start, ReplayPreambleSize + headerBlock}, file_);
}

void TReplayWriter::Add(const TReplayItem& item) {
    if (file_ == nullptr || failed_) return;
    if (payloadSize_ + MaxItemSize > MaxBlockPayload) Flush();
    TByteSink sink{block_.data() + BlockHeadSize + payloadSize_};
    EncodeItem(item, lastTime_, sink);
    payloadSize_ += sink.size;
    lastTime_ = item.time;
}

void TReplayWriter::Flush() {
    if (file_ == nullptr || failed_ || payloadSize_ == 0) return;
    WriteBlock(payloadSize_);
    payloadSize_ = 0;
}

void TReplayWriter::Close() {
    if (file_ == nullptr) return;
    Flush();
    if (std::fclose(file_) != 0 && !failed_) {
        failed_ = true;
        problem_ = SystemError(errno);
    }
    file_ = nullptr;
}

// The block's head and check around the payload in block_; returns the block's whole size.
std::size_t TReplayWriter::CloseBlock(TBlockKind kind, std::size_t size) {
    std::uint8_t* const start = block_.data();
    TByteSink head{start};
    head.Byte(static_cast<std::uint8_t>(kind));
    head.Fixed32(static_cast<std::uint32_t>(size));
    head.Fixed32(Crc32(0, start, BlockHeadFieldsSize));
    TByteSink check{start + BlockHeadSize + size};
    check.Fixed32(Crc32(0, start, BlockHeadSize + size));
    return BlockHeadSize + size + BlockCheckSize;
}

// The block goes out in one write.
void TReplayWriter::WriteBlock(std::size_t size) {
    const std::size_t total = CloseBlock(TBlockKind::Items, size);
    if (std::fwrite(block_.data(), 1, total, file_) != total) {
        failed_ = true;
        problem_ = SystemError(errno);
    }
}
