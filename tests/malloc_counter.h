// The whole process's heap allocations, counted by a library that stands in for the C allocator.
#pragma once

extern "C" {
// Calls of malloc, calloc, realloc and the aligned forms since the program started: on the
// program's main thread, and on every other thread (such as the reader of the X connection).
long MainThreadMallocCalls();
long OtherThreadMallocCalls();
}
