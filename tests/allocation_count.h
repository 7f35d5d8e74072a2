// Counts heap allocations through the global operator new, which any program linking this replaces.
#pragma once

// Counts from zero while it lives; the count covers nested work unless a pause stops it.
class TAllocationCount {
public:
    TAllocationCount();
    ~TAllocationCount();
    TAllocationCount(const TAllocationCount&) = delete;
    TAllocationCount& operator=(const TAllocationCount&) = delete;

    long Count() const;
};

// Stops the count while it lives, for work inside a counted step that is not the rules' own,
// such as a modal box of the window.
class TAllocationPause {
public:
    TAllocationPause();
    ~TAllocationPause();
    TAllocationPause(const TAllocationPause&) = delete;
    TAllocationPause& operator=(const TAllocationPause&) = delete;

private:
    bool wasCounting_;
};
