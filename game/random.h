// The one pseudo-random generator of the program, replaceable by tests and the fuzzer.
#pragma once

#include <cstdint>

class TRandomSource {
public:
    virtual ~TRandomSource() = default;
    // A uniform integer r with 0 <= r < n; called only with n > 0.
    virtual std::int32_t Next(std::int32_t n) = 0;
    // Seeds the source for a new game; a scripted source may ignore it.
    virtual void Randomize() = 0;
};

// The program's own generator: the same draws from the same seed on every machine and with
// every compiler and library, so that a recorded game plays back exactly. Its whole state is
// one 64-bit number, stepped by SplitMix64; a draw below n takes the high half of a 64-bit
// product and rejects the few values that would make it uneven.
class TSeededGenerator {
public:
    void Seed(std::uint64_t seed) { state_ = seed; }
    // A uniform integer r with 0 <= r < n, for n > 0.
    std::int32_t Next(std::int32_t n);
    std::uint64_t State() const { return state_; }

private:
    std::uint32_t Next32();

    std::uint64_t state_ = 0;
};

// The seed of a new game: taken from the clock, different at every call, unless the environment
// fixes it for the tests: CIRCLE_SHOOTER_SEED, a decimal number, makes every game play the same
// waves. A value that is not such a number is ignored.
std::uint64_t GameSeed();

// The program's own generator, seeded for each game by GameSeed: the host's source unless it is
// replaced.
TRandomSource& ProgramRandomSource();

// A uniform integer r with 0 <= r < n, and 0 for n <= 0 (no draw is made then).
std::int32_t RandomInt(std::int32_t n);

// Seeds the random source for a new game: the built-in one with GameSeed.
void Randomize();
