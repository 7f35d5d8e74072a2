// The rules' input as a recording's item and back: the events and ticks of a file are inputs.
#pragma once

#include <optional>

#include "game/input.h"
#include "replay/item.h"

// The item that records `input`; its time is left for the recorder to set.
TReplayItem ItemOf(const TInput& input);
// The input an item holds, or nothing for the items that are not input (answers, seeds, checks,
// draws, the end).
std::optional<TInput> InputOf(const TReplayItem& item);
