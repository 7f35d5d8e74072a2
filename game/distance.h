// The distance tests of hits and catches, exact to the rounded root and cheap when far apart.
#pragma once

#include <cmath>
#include <cstdint>

inline double SquaredDistance(double x1, double y1, double x2, double y2) {
    return (x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2);
}

// Whether the distance between two points, the rounded root of their squared distance, is
// below `limit`. A square of at least limit² has a root of at least limit (the root rounds
// monotonically and the square of a whole limit is exact), so far pairs need no root.
inline bool CloserThan(double x1, double y1, double x2, double y2, std::int32_t limit) {
    const double squared = SquaredDistance(x1, y1, x2, y2);
    return squared < static_cast<double>(limit) * limit && std::sqrt(squared) < limit;
}
