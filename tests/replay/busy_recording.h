// A recorded game of the scripted player, for the tests, the benchmark and the fuzzer's seeds.
#pragma once

#include <cstdint>
#include <string>

#include "busy_play.h"
#include "replay/recorder.h"

// Records `ticks` ticks of the scripted player's play into `path` (made anew), starting from
// `seed`, at 20 ms a tick. On the way it opens the help box, hides the window, loses the
// keyboard and pauses, each followed by P; every report is answered Yes, the window being
// deactivated while it shows and the mouse moving over the game as it closes, as with a real
// box; the state is checked every `checkInterval` ticks. Returns false if the file cannot be
// written; a write that fails during play goes to `said`.
bool RecordBusyGame(const std::string& path, std::int64_t ticks, std::uint64_t seed,
                    std::uint32_t checkInterval = CheckInterval, TProblemSink said = [](const std::string&) {});
