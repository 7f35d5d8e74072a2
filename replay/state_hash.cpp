// The check values: a 64-bit multiply-and-xor hash over every value of each part, folded to 32 bits.
#include "replay/state_hash.h"

#include <array>
#include <cstring>
#include <string_view>

#include "game/state_fields.h"

namespace {

class THash {
public:
    void Add(std::uint64_t value) {
        hash_ = (hash_ ^ value) * 0x100000001B3u;
        hash_ ^= hash_ >> 29;
    }
    void Add(std::int32_t value) { Add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(value))); }
    void Add(std::uint32_t value) { Add(std::uint64_t{value}); }
    // The bits of the value as they are; memcpy, as the web's library has no std::bit_cast.
    void Add(double value) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        Add(bits);
    }
    void Add(bool value) { Add(std::uint64_t{value}); }
    std::uint32_t Value() const { return static_cast<std::uint32_t>(hash_ ^ (hash_ >> 32)); }

private:
    std::uint64_t hash_ = 0xCBF29CE484222325u;
};

// Hashes each field it is handed, in the order of the state's lists.
auto AddTo(THash& h) {
    return [&h](std::string_view, const auto& field, auto&&...) { h.Add(field); };
}

template <std::size_t PoolSize, class TRecord>
std::uint32_t PoolHash(std::array<TRecord, PoolSize>& pool, std::int32_t count) {
    THash h;
    for (std::int32_t k = 1; k <= count; ++k) ForEachField(pool[k], AddTo(h));
    return h.Value();
}

// In the order of the values CheckState returns, since DifferingParts names a part by its index.
constexpr const char* PartNames[StatePartCount] = {
    "the player", "the bullets", "the monsters", "the counters", "the clocks", "the flags",
    "the random source",
};

}  // namespace

TStateCheck CheckState(std::uint64_t randomState, bool simulationTimerOn) {
    THash playerHash, counters, clocks, flags, random;
    ForEachPlayerField(AddTo(playerHash));
    ForEachCounter(AddTo(counters));
    ForEachClock(AddTo(clocks));
    ForEachFlag(AddTo(flags));
    flags.Add(simulationTimerOn);
    random.Add(randomState);
    return {playerHash.Value(), PoolHash(bullets, bulletCount), PoolHash(monsters, monsterCount),
            counters.Value(),   clocks.Value(),                 flags.Value(),
            random.Value()};
}

// Differences at indexes 1 and 4 give "the bullets, the clocks"; equal checks give an empty
// string.
std::string DifferingParts(const TStateCheck& recorded, const TStateCheck& replayed) {
    std::string parts;
    for (std::size_t i = 0; i < StatePartCount; ++i) {
        if (recorded[i] == replayed[i]) continue;
        if (!parts.empty()) parts += ", ";
        parts += PartNames[i];
    }
    return parts;
}
