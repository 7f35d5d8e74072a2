// The fields of each kind of item and of the header, in the order files store them.
#include "replay/item.h"

#include <algorithm>

#include "platform/vocabulary.h"
#include "replay/codes.h"

// Writes and reads the fields of replay items and of the header; the encoder and decoder of each
// must take the same fields in the same order, since nothing in the bytes marks where a field
// starts. Item times are stored as differences, so both sides must pass the time of the item
// before. The decoders refuse values out of range, but running out of bytes only sets the source's
// overrun flag, which the caller must test as well.
void EncodeItem(const TReplayItem& item, std::uint64_t previousTime, TByteSink& sink) {
    sink.Byte(static_cast<std::uint8_t>(item.kind));
    // The difference is unsigned, so times must not run backwards. An item at 300 after one at 100
    // stores 200, as the bytes 0xC8 0x01.
    sink.Unsigned(item.time - previousTime);
    switch (item.kind) {
    case TItemKind::KeyDown:
    case TItemKind::KeyUp: sink.Signed(item.key); break;
    case TItemKind::MouseDown:
        sink.Byte(item.code);
        sink.Signed(item.x);
        sink.Signed(item.y);
        break;
    case TItemKind::MouseMove:
        sink.Signed(item.x);
        sink.Signed(item.y);
        break;
    case TItemKind::ReportAnswer: sink.Byte(item.code); break;
    case TItemKind::Seed: sink.Fixed64(item.seed); break;
    case TItemKind::Draw: sink.Signed(item.draw); break;
    case TItemKind::Check:
        for (const std::uint32_t value : item.check) sink.Fixed32(value);
        break;
    case TItemKind::Hide:
    case TItemKind::Deactivate:
    case TItemKind::KeyboardLost:
    case TItemKind::Tick:
    case TItemKind::HelpClosed:
    case TItemKind::End: break;
    }
}

namespace {

bool WithinReach(std::int32_t coordinate) {
    return coordinate >= -MaxMouseCoordinate && coordinate <= MaxMouseCoordinate;
}

}  // namespace

// Only the fields of the kind read are set; the others keep what the caller's item held before.
bool DecodeItem(TByteSource& source, std::uint64_t previousTime, TReplayItem& item) {
    const std::uint8_t kind = source.Byte();
    // An exhausted source reads as 0, which is below KeyDown and so is refused here.
    if (kind < static_cast<std::uint8_t>(TItemKind::KeyDown) ||
        kind > static_cast<std::uint8_t>(TItemKind::Draw)) {
        return false;
    }
    item.kind = static_cast<TItemKind>(kind);
    const std::uint64_t elapsed = source.Unsigned();
    // Subtracting from the limit, once the previous time is known to be within it, keeps a huge
    // elapsed time from wrapping the sum round to a small one.
    if (previousTime > MaxItemTime || elapsed > MaxItemTime - previousTime) return false;
    item.time = previousTime + elapsed;
    switch (item.kind) {
    case TItemKind::KeyDown:
    case TItemKind::KeyUp: item.key = source.Signed(); break;
    case TItemKind::MouseDown:
        item.code = source.Byte();
        item.x = source.Signed();
        item.y = source.Signed();
        return item.code < MouseButtonCodes && WithinReach(item.x) && WithinReach(item.y);
    case TItemKind::MouseMove:
        item.x = source.Signed();
        item.y = source.Signed();
        return WithinReach(item.x) && WithinReach(item.y);
    case TItemKind::ReportAnswer:
        item.code = source.Byte();
        return item.code < ReportAnswerCodes;
    case TItemKind::Seed: item.seed = source.Fixed64(); break;
    case TItemKind::Draw:
        item.draw = source.Signed();
        return item.draw >= 0;
    case TItemKind::Check:
        for (std::uint32_t& value : item.check) value = source.Fixed32();
        break;
    case TItemKind::Hide:
    case TItemKind::Deactivate:
    case TItemKind::KeyboardLost:
    case TItemKind::Tick:
    case TItemKind::HelpClosed:
    case TItemKind::End: break;
    }
    return true;
}

// Shared by both directions, so that no header is written that reading would refuse.
bool HeaderFits(const TReplayHeader& header) {
    const std::string& version = header.programVersion;
    return version.size() <= MaxProgramVersionLength &&
           std::all_of(version.begin(), version.end(), [](char ch) { return ch >= 0x20 && ch <= 0x7E; }) &&
           header.tickLength >= 1 && header.tickLength <= MaxTickLength && header.checkInterval >= 1 &&
           header.checkInterval <= MaxCheckInterval && header.draws <= TDrawSource::Recorded;
}

bool EncodeHeader(const TReplayHeader& header, TByteSink& sink) {
    // Checked before the first byte, so a refused header leaves the sink as it was.
    if (!HeaderFits(header)) return false;
    sink.Unsigned(header.programVersion.size());
    for (const char ch : header.programVersion) sink.Byte(static_cast<std::uint8_t>(ch));
    sink.Fixed64(header.seed);
    sink.Unsigned(header.tickLength);
    sink.Unsigned(header.checkInterval);
    sink.Byte(static_cast<std::uint8_t>(header.draws));
    return true;
}

bool DecodeHeader(TByteSource& source, TReplayHeader& header) {
    const std::uint64_t length = source.Unsigned();
    // Tested before the loop, so that a damaged length cannot make the string grow without bound.
    if (length > MaxProgramVersionLength) return false;
    header.programVersion.clear();
    for (std::uint64_t i = 0; i < length; ++i) header.programVersion.push_back(static_cast<char>(source.Byte()));
    header.seed = source.Fixed64();
    const std::uint64_t tickLength = source.Unsigned();
    const std::uint64_t checkInterval = source.Unsigned();
    const std::uint8_t draws = source.Byte();
    // Compared at full width before the casts: a tick length of 4294967346 would narrow to 50 and
    // pass.
    if (tickLength > MaxTickLength || checkInterval > MaxCheckInterval ||
        draws > static_cast<std::uint8_t>(TDrawSource::Recorded)) {
        return false;
    }
    header.tickLength = static_cast<std::uint32_t>(tickLength);
    header.checkInterval = static_cast<std::uint32_t>(checkInterval);
    header.draws = static_cast<TDrawSource>(draws);
    // Catches what the limits above let through: zero lengths and unprintable characters in the
    // version.
    return HeaderFits(header);
}
