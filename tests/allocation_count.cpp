// The allocation count: every heap allocation on the main thread, malloc and operator new alike.
#include "allocation_count.h"

#ifdef ALLOCATIONS_THROUGH_SANITIZER
#include <sanitizer/allocator_interface.h>
#include <unistd.h>

#include <cstddef>
#else
#include "malloc_counter.h"
#endif

namespace {

#ifdef ALLOCATIONS_THROUGH_SANITIZER
// The sanitizer's allocator stands in for malloc itself; it reports every allocation here.
long mainThreadCalls = 0;

void OnAllocation(const volatile void*, std::size_t) {
    if (gettid() == getpid()) ++mainThreadCalls;
}
void OnRelease(const volatile void*) {}

const int hooksInstalled = __sanitizer_install_malloc_and_free_hooks(OnAllocation, OnRelease);

long Calls() { return hooksInstalled != 0 ? mainThreadCalls : 0; }
#else
long Calls() { return MainThreadMallocCalls(); }
#endif

long excluded = 0;  // calls made while a pause stopped the count
int pauses = 0;     // pauses alive, the outermost of which adds to `excluded`

}  // namespace

TAllocationCount::TAllocationCount() : start_(Calls()), excludedAtStart_(excluded) {}
long TAllocationCount::Count() const { return Calls() - start_ - (excluded - excludedAtStart_); }

TAllocationPause::TAllocationPause() : start_(Calls()) { ++pauses; }
TAllocationPause::~TAllocationPause() {
    if (--pauses == 0) excluded += Calls() - start_;
}
