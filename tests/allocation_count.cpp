// The replaced global operator new and delete, and the allocation count they keep.
#include "allocation_count.h"

#include <cstdlib>
#include <new>

namespace {

bool counting = false;
long allocations = 0;

void* CountedMalloc(std::size_t size) noexcept {
    if (counting) ++allocations;
    return std::malloc(size == 0 ? 1 : size);
}

void* CountedAllocation(std::size_t size) {
    if (void* p = CountedMalloc(size)) return p;
    throw std::bad_alloc();
}

}  // namespace

TAllocationCount::TAllocationCount() {
    allocations = 0;
    counting = true;
}
TAllocationCount::~TAllocationCount() { counting = false; }
long TAllocationCount::Count() const { return allocations; }

TAllocationPause::TAllocationPause() : wasCounting_(counting) { counting = false; }
TAllocationPause::~TAllocationPause() { counting = wasCounting_; }

// Every form of the plain operators, so that no allocation pairs one of these with a form
// of some other library (the sanitizers' runtime would report the mismatch).
void* operator new(std::size_t size) { return CountedAllocation(size); }
void* operator new[](std::size_t size) { return CountedAllocation(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return CountedMalloc(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return CountedMalloc(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
