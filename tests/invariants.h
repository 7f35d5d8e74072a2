// What must hold after every event and tick of play; the fuzzer and the soak check it.
#pragma once

#include "allocation_count.h"

// What the harness saw of the step that just ran, beside the game state itself.
struct TStepObservation {
    bool simulationTimerOn;  // as the rules last switched it
    long allocations;        // heap allocations made during the step
};

// Aborts with a message naming the broken invariant, so that a fuzzer keeps the input.
void CheckInvariants(const TStepObservation& step);

// Runs one step of play (an event or a tick) with the allocation count on, then checks the
// invariants. `window` is the test's window double, which keeps the timer state in `timerOn`.
template <class Window, class Step>
void PlayCheckedStep(const Window& window, Step step) {
    long allocations = 0;
    {
        const TAllocationCount count;
        step();
        allocations = count.Count();
    }
    CheckInvariants({.simulationTimerOn = window.timerOn, .allocations = allocations});
}
