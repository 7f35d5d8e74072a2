// What must hold after every event and tick of play; the fuzzer and the soak check it.
#pragma once

// What the harness saw of the step that just ran, beside the game state itself.
struct TStepObservation {
    bool simulationTimerOn;  // as the rules last switched it
    long allocations;        // heap allocations made by the rules during the step
};

// Aborts with a message naming the broken invariant, so that a fuzzer keeps the input.
void CheckInvariants(const TStepObservation& step);
