// Counts every heap allocation of the process, C and C++ alike, by standing in for the C
// allocator's entry points and handing each call on to glibc's own. Linked into a program, or
// loaded into any program with LD_PRELOAD, it sees what libraries allocate too.
#include "malloc_counter.h"

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstddef>

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* pointer, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void* __libc_valloc(std::size_t size);
void* __libc_pvalloc(std::size_t size);
}

namespace {

std::atomic<long> mainThreadCalls{0};
std::atomic<long> otherThreadCalls{0};

// 0 not known yet, 1 the main thread, 2 another; initial-exec, so that reading it never
// allocates.
__attribute__((tls_model("initial-exec"))) thread_local int threadKind = 0;

void Count() {
    if (threadKind == 0) threadKind = gettid() == getpid() ? 1 : 2;
    (threadKind == 1 ? mainThreadCalls : otherThreadCalls).fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

extern "C" {

long MainThreadMallocCalls() { return mainThreadCalls.load(std::memory_order_relaxed); }
long OtherThreadMallocCalls() { return otherThreadCalls.load(std::memory_order_relaxed); }

void* malloc(std::size_t size) noexcept {
    Count();
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) noexcept {
    Count();
    return __libc_calloc(count, size);
}

void* realloc(void* pointer, std::size_t size) noexcept {
    Count();
    return __libc_realloc(pointer, size);
}

void* memalign(std::size_t alignment, std::size_t size) noexcept {
    Count();
    return __libc_memalign(alignment, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
    Count();
    return __libc_memalign(alignment, size);
}

int posix_memalign(void** pointer, std::size_t alignment, std::size_t size) noexcept {
    if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0) return EINVAL;
    Count();
    void* allocated = __libc_memalign(alignment, size);
    if (allocated == nullptr) return ENOMEM;
    *pointer = allocated;
    return 0;
}

void* valloc(std::size_t size) noexcept {
    Count();
    return __libc_valloc(size);
}

void* pvalloc(std::size_t size) noexcept {
    Count();
    return __libc_pvalloc(size);
}

}  // extern "C"
