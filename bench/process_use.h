// What the whole process has used: CPU time of all its threads and its heap allocations.
#pragma once

#include <chrono>

struct TProcessUse {
    std::chrono::steady_clock::time_point wall;
    double cpuSeconds = 0;     // user and system time of every thread
    long sleeps = 0;           // times a thread waited and was woken again, all threads
    long mainMallocs = -1;     // malloc calls on the main thread; -1 without the counter
    long otherMallocs = -1;    // and on every other thread
};

// The allocations come from the counter loaded with LD_PRELOAD (tests/malloc_counter.cpp).
TProcessUse SampleProcessUse();

// Prints the use between the two samples per frame and per second, and as lines "= name value"
// that scripts/bench.sh reads.
void ReportProcessUse(const TProcessUse& from, const TProcessUse& to, long frames);
