// The check values: a 64-bit multiply-and-xor hash over every value of each part, folded to 32 bits.
#include "replay/state_hash.h"

#include <bit>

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
    void Add(double value) { Add(std::bit_cast<std::uint64_t>(value)); }
    void Add(bool value) { Add(std::uint64_t{value}); }
    std::uint32_t Value() const { return static_cast<std::uint32_t>(hash_ ^ (hash_ >> 32)); }

private:
    std::uint64_t hash_ = 0xCBF29CE484222325u;
};

std::uint32_t PlayerHash() {
    THash h;
    h.Add(player.x);
    h.Add(player.y);
    h.Add(player.ammo);
    h.Add(player.dirX);
    h.Add(player.dirY);
    h.Add(player.mouseX);
    h.Add(player.mouseY);
    h.Add(player.aimX);
    h.Add(player.aimY);
    return h.Value();
}

std::uint32_t BulletsHash() {
    THash h;
    for (std::int32_t j = 1; j <= bulletCount; ++j) {
        const Tbullet& b = bullets[j];
        h.Add(b.age);
        h.Add(b.x);
        h.Add(b.y);
        h.Add(b.vx);
        h.Add(b.vy);
    }
    return h.Value();
}

std::uint32_t MonstersHash() {
    THash h;
    for (std::int32_t k = 1; k <= monsterCount; ++k) {
        const Tmonster& m = monsters[k];
        h.Add(m.dx);
        h.Add(m.dy);
        h.Add(m.radius);
        h.Add(m.speed);
        h.Add(m.x);
        h.Add(m.y);
        h.Add(static_cast<std::uint32_t>(m.color));
    }
    return h.Value();
}

std::uint32_t CountersHash() {
    THash h;
    h.Add(bulletCount);
    h.Add(monsterCount);
    h.Add(kills);
    h.Add(shots);
    h.Add(spawnLevel);
    return h.Value();
}

std::uint32_t ClocksHash() {
    THash h;
    h.Add(spawnTimer);
    h.Add(levelTimer);
    h.Add(reloadTimer);
    return h.Value();
}

std::uint32_t FlagsHash(bool simulationTimerOn) {
    THash h;
    for (const bool flag : {fireRequested, paused, reloading, heldW, heldA, heldS, heldD, simulationTimerOn}) {
        h.Add(flag);
    }
    return h.Value();
}

std::uint32_t RandomHash(std::uint64_t randomState) {
    THash h;
    h.Add(randomState);
    return h.Value();
}

constexpr const char* PartNames[StatePartCount] = {
    "the player", "the bullets", "the monsters", "the counters", "the clocks", "the flags",
    "the random source",
};

}  // namespace

TStateCheck CheckState(std::uint64_t randomState, bool simulationTimerOn) {
    return {PlayerHash(),   BulletsHash(), MonstersHash(),          CountersHash(),
            ClocksHash(),   FlagsHash(simulationTimerOn), RandomHash(randomState)};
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
