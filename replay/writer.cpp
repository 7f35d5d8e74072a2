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
    if (auto problem = CreateToWrite(path, overwrite, file_)) return problem;
    // Unbuffered: each block goes to the system in one write, whole, as soon as it is closed.
    std::setvbuf(file_, nullptr, _IONBF, 0);
    std::uint8_t preamble[ReplayPreambleSize];
    std::memcpy(preamble, ReplayMagic, sizeof ReplayMagic);
    preamble[8] = static_cast<std::uint8_t>(ReplayFormatVersion & 0xFF);
    preamble[9] = static_cast<std::uint8_t>(ReplayFormatVersion >> 8);
    std::uint8_t payload[MaxHeaderSize];
    TByteSink sink{payload};
    EncodeHeader(header, sink);  // it fits, as checked above
    if (std::fwrite(preamble, 1, sizeof preamble, file_) != sizeof preamble) {
        failed_ = true;
        problem_ = SystemError(errno);
    } else {
        WriteBlock(TBlockKind::Header, payload, sink.size);
    }
    if (failed_) {
        std::fclose(file_);
        file_ = nullptr;
        return problem_;
    }
    return std::nullopt;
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
    WriteBlock(TBlockKind::Items, block_.data() + BlockHeadSize, payloadSize_);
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

// The block is put together in block_ around its payload and goes out in one write.
void TReplayWriter::WriteBlock(TBlockKind kind, const std::uint8_t* payload, std::size_t size) {
    std::uint8_t* const start = block_.data();
    if (payload != start + BlockHeadSize) std::memmove(start + BlockHeadSize, payload, size);
    TByteSink head{start};
    head.Byte(static_cast<std::uint8_t>(kind));
    head.Fixed32(static_cast<std::uint32_t>(size));
    head.Fixed32(Crc32(0, start, BlockHeadFieldsSize));
    TByteSink check{start + BlockHeadSize + size};
    check.Fixed32(Crc32(0, start, BlockHeadSize + size));
    const std::size_t total = BlockHeadSize + size + BlockCheckSize;
    if (std::fwrite(start, 1, total, file_) != total) {
        failed_ = true;
        problem_ = SystemError(errno);
    }
}
