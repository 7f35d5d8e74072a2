// Fuzzes the reader of recorded games and their replay on the rules with any file at all.
//
// The first byte of the input says whether the blocks' CRCs are put right before the rest is read
// as the file (odd) or left as they come (even): most mutations would otherwise stop at the first
// CRC. Either way the replay must end with a result, never a crash, a hang (the fuzzer's timeout)
// or an allocation larger than one block, however large the file or its items say they are.
#include <sanitizer/allocator_interface.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "game/game.h"
#include "replay/crc32.h"
#include "replay/replay.h"

namespace {

// The largest allocation while the replay runs, which the sanitizer's allocator reports.
bool watching = false;
std::size_t largestAllocation = 0;

void OnAllocation(const volatile void*, std::size_t size) {
    if (watching) largestAllocation = std::max(largestAllocation, size);
}
void OnRelease(const volatile void*) {}

const int hooksInstalled = __sanitizer_install_malloc_and_free_hooks(OnAllocation, OnRelease);

constexpr std::size_t WholeBlock = BlockHeadSize + MaxBlockPayload + BlockCheckSize;

void PutCrc(std::uint8_t* at, std::uint32_t crc) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<std::uint8_t>(crc >> (8 * i));
}

// Walks the blocks by their lengths and writes both CRCs of each block that fits in the file.
void SetCrcs(std::vector<std::uint8_t>& file) {
    std::size_t at = ReplayPreambleSize;
    while (at + BlockHeadSize <= file.size()) {
        std::uint8_t* const head = file.data() + at;
        const std::size_t size = head[1] | head[2] << 8 | head[3] << 16 | std::size_t{head[4]} << 24;
        PutCrc(head + BlockHeadFieldsSize, Crc32(0, head, BlockHeadFieldsSize));
        if (size > MaxBlockPayload || at + BlockHeadSize + size + BlockCheckSize > file.size()) return;
        PutCrc(head + BlockHeadSize + size, Crc32(0, head, BlockHeadSize + size));
        at += BlockHeadSize + size + BlockCheckSize;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::vector<std::uint8_t> file(data + 1, data + size);
    if ((data[0] & 1) != 0) SetCrcs(file);
    std::FILE* stream = fmemopen(file.data(), file.size(), "rb");
    if (stream == nullptr) return 0;  // fmemopen takes no empty buffer
    largestAllocation = 0;
    watching = true;
    {
        TReplayReader reader(stream);
        if (reader.ReadHeader() == std::nullopt) {
            TReplayStage stage;
            TReplay replay(reader, stage);
            replay.Play();
        }
    }
    watching = false;
    std::fclose(stream);
    if (hooksInstalled == 0) {
        std::fputs("replay_fuzzer: the sanitizer's allocator reports no allocations\n", stderr);
        std::abort();
    }
    if (largestAllocation > WholeBlock) {
        std::fprintf(stderr, "broken invariant: an allocation of %zu bytes, beyond one block of %zu\n",
                     largestAllocation, WholeBlock);
        std::abort();
    }
    return 0;
}
