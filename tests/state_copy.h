// A copy of the whole game state, taken and put back field by field through the state's lists.
#pragma once

#include <string>
#include <vector>

class TStateCopy {
public:
    // Every field of the player, the counters, the clocks and the flags, and of every slot of
    // both pools, live or not.
    static TStateCopy Take();
    void Restore() const;

    // The name of the first field in which the two copies differ ("bullets[3].x"), or none.
    std::string FirstDifference(const TStateCopy& other) const;

private:
    std::vector<double> values_;  // every field's type holds its values exactly as a double
};
