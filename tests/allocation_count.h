// Counts the heap allocations of the main thread: malloc, its relatives and operator new.
#pragma once

// Counts from zero while it lives; the count covers nested work unless a pause stops it.
class TAllocationCount {
public:
    TAllocationCount();
    TAllocationCount(const TAllocationCount&) = delete;
    TAllocationCount& operator=(const TAllocationCount&) = delete;

    long Count() const;

private:
    long start_;
    long excludedAtStart_;
};

// Stops every count while it lives, for work inside a counted step that is not the rules' own,
// such as a modal box of the window.
class TAllocationPause {
public:
    TAllocationPause();
    ~TAllocationPause();
    TAllocationPause(const TAllocationPause&) = delete;
    TAllocationPause& operator=(const TAllocationPause&) = delete;

private:
    long start_;
};
