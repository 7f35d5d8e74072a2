// Writes a recorded game of the scripted player: make_busy_recording FILE TICKS SEED.
#include <cstdio>
#include <cstdlib>

#include "busy_recording.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: make_busy_recording FILE TICKS SEED\n");
        return 2;
    }
    if (!RecordBusyGame(argv[1], std::atoll(argv[2]), std::strtoull(argv[3], nullptr, 10))) {
        std::fprintf(stderr, "make_busy_recording: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
