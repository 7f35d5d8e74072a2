// The check values: a 64-bit multiply-and-xor hash over every value of each part, folded to 32 bits.
#include "replay/state_hash.h"

#include <cstring>

#include "game/game.h"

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

// Adds the values to the hash in their order.
template <class... TValues>
void AddAll(THash& h, const TValues&... values) {
    (h.Add(values), ...);
}

template <class... TValues>
std::uint32_t HashOf(const TValues&... values) {
    THash h;
    AddAll(h, values...);
    return h.Value();
}

std::uint32_t BulletsHash() {
    THash h;
    for (std::int32_t j = 1; j <= bulletCount; ++j) {
        const Tbullet& b = bullets[j];
        AddAll(h, b.age, b.x, b.y, b.vx, b.vy);
    }
    return h.Value();
}

std::uint32_t MonstersHash() {
    THash h;
    for (std::int32_t k = 1; k <= monsterCount; ++k) {
        const Tmonster& m = monsters[k];
        AddAll(h, m.dx, m.dy, m.radius, m.speed, m.x, m.y, static_cast<std::uint32_t>(m.color));
    }
    return h.Value();
}

constexpr const char* PartNames[StatePartCount] = {
    "the player", "the bullets", "the monsters", "the counters", "the clocks", "the flags",
    "the random source",
};

}  // namespace

TStateCheck CheckState(std::uint64_t randomState, bool simulationTimerOn) {
    return {HashOf(player.x, player.y, player.ammo, player.dirX, player.dirY, player.mouseX,
                   player.mouseY, player.aimX, player.aimY),
            BulletsHash(),
            MonstersHash(),
            HashOf(bulletCount, monsterCount, kills, shots, spawnLevel),
            HashOf(spawnTimer, levelTimer, reloadTimer),
            HashOf(fireRequested, paused, reloading, heldW, heldA, heldS, heldD, simulationTimerOn),
            HashOf(randomState)};
}

std::string DifferingParts(const TStateCheck& recorded, const TStateCheck& replayed) {
    std::string parts;
    for (std::size_t i = 0; i < StatePartCount; ++i) {
        if (recorded[i] == replayed[i]) continue;
        if (!parts.empty()) parts += ", ";
        parts += PartNames[i];
    }
    return parts;
}
