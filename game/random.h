// The one pseudo-random generator of the program, replaceable by tests and the fuzzer.
#pragma once

#include <cstdint>

class TRandomSource {
public:
    virtual ~TRandomSource() = default;
    // A uniform integer r with 0 <= r < n; called only with n > 0.
    virtual std::int32_t Next(std::int32_t n) = 0;
    // Seeds the source from the clock; a scripted source may ignore it.
    virtual void Randomize() = 0;
};

// A uniform integer r with 0 <= r < n, and 0 for n <= 0 (no draw is made then).
std::int32_t RandomInt(std::int32_t n);

// Seeds the generator from the clock.
void Randomize();

// Replaces the generator; nullptr restores the built-in one. The source must outlive its use.
void SetRandomSource(TRandomSource* source);
