// The program's pseudo-random generator: a TSeededGenerator seeded for each game unless replaced.
#include "game/random.h"

#include <charconv>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "game/rules_host.h"

namespace {

// Adapts the seeded generator to the interface the host holds; between two calls of Randomize the
// draws continue one sequence.
class TGameSeededRandom final : public TRandomSource {
public:
    std::int32_t Next(std::int32_t n) override { return generator_.Next(n); }
    void Randomize() override { generator_.Seed(GameSeed()); }

private:
    TSeededGenerator generator_;
};


std::uint64_t ClockSeed() {
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

// The seed the environment fixes, if it holds a whole decimal number that fits.
std::optional<std::uint64_t> FixedSeed() {
    const char* text = std::getenv("CIRCLE_SHOOTER_SEED");
    if (text == nullptr) return std::nullopt;
    const char* end = text + std::strlen(text);
    std::uint64_t seed = 0;
    const auto [stop, error] = std::from_chars(text, end, seed);
    // Both tests are needed: "12x" parses as 12 but stops before the end, while an empty, signed
    // or too large value sets the error.
    if (error != std::errc{} || stop != end) return std::nullopt;
    return seed;
}

}  // namespace

std::uint32_t TSeededGenerator::Next32() {
    std::uint64_t z = state_ += 0x9E3779B97F4A7C15u;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
}

std::int32_t TSeededGenerator::Next(std::int32_t n) {
    const auto bound = static_cast<std::uint32_t>(n);
    // 2^32 mod bound: the low products below it would favour some results.
    const std::uint32_t uneven = static_cast<std::uint32_t>(-bound) % bound;
    // For n = 6 the remainder is 4, so low halves below 4 are drawn again, which leaves 715827882
    // draws for each of the six results.
    std::uint64_t product = std::uint64_t{Next32()} * bound;
    while (static_cast<std::uint32_t>(product) < uneven) product = std::uint64_t{Next32()} * bound;
    return static_cast<std::int32_t>(product >> 32);
}

std::uint64_t GameSeed() { return FixedSeed().value_or(ClockSeed()); }

TRandomSource& ProgramRandomSource() {
    // Made on the first call, because the installed host asks for it during its own static
    // initialisation in another source file.
    static TGameSeededRandom source;
    return source;
}

// The guard keeps a zero bound from the generator's remainder; a monster straight above or below
// the player asks for n = 0 in its wobble.
std::int32_t RandomInt(std::int32_t n) { return n <= 0 ? 0 : RulesHost().random->Next(n); }

void Randomize() { RulesHost().random->Randomize(); }
