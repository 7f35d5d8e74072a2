// The check values of the game state: one hash for each part, so that a check that fails can
// say which parts differ.
#pragma once

#include <cstdint>
#include <string>

#include "replay/item.h"

// Hashes the player, the live entries of both pools, the counters, the clocks, the flags
// (with the simulation timer's switch) and the random source's state.
TStateCheck CheckState(std::uint64_t randomState, bool simulationTimerOn);

// The parts in which two checks differ, named in words ("the monsters, the random source").
std::string DifferingParts(const TStateCheck& recorded, const TStateCheck& replayed);
