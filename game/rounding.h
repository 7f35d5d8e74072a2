// Real-to-integer conversion used by every rule: nearest integer, halves to even.
#pragma once

#include <cmath>
#include <cstdint>

inline std::int32_t RoundToInt(double value) {
    return static_cast<std::int32_t>(std::nearbyint(value));
}
