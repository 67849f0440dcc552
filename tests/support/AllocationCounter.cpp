/*
 * Routes the replaced forms of operator new through two helpers, one on malloc and one on
 * aligned_alloc, which bump a thread-local total while a scope is live on the calling thread. A
 * scope reads that total as a difference from its own start, so nested scopes share one counter.
 * The delete forms all end in free, which accepts memory from either helper, and they leave the
 * total alone: it counts allocations made, not blocks still held.
 */
#include "tests/support/AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {

// Plain thread-locals of trivial types: reading them inside operator new never allocates.
thread_local size_t g_allocations = 0;
thread_local int g_liveScopes = 0;

// Runs before the memory is requested, so an allocation that then fails is counted too.
void Count() {
    if (g_liveScopes > 0) {
        ++g_allocations;
    }
}

void* Allocate(std::size_t size) {
    Count();
    // malloc(0) may return null, which the check below would take for running out of memory.
    void* memory = std::malloc(size == 0 ? 1 : size);
    if (!memory) {
        throw std::bad_alloc();
    }
    return memory;
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    Count();
    const auto align = static_cast<std::size_t>(alignment);
    // aligned_alloc wants the size to be a multiple of the alignment.
    const std::size_t rounded = (size + align - 1) / align * align;
    // With alignment 64, size 100 rounds to 163 / 64 * 64 = 128. Size 0 rounds to 0, so one whole
    // alignment unit is requested instead.
    void* memory = std::aligned_alloc(align, rounded == 0 ? align : rounded);
    if (!memory) {
        throw std::bad_alloc();
    }
    return memory;
}

}  // namespace

namespace halvorn::testing {

ScopedAllocationCount::ScopedAllocationCount() : _startCount(g_allocations) {
    ++g_liveScopes;
}

// Must run on the constructing thread, since the live count it lowers is thread-local.
ScopedAllocationCount::~ScopedAllocationCount() {
    --g_liveScopes;
}

size_t ScopedAllocationCount::Count() const {
    return g_allocations - _startCount;
}

}  // namespace halvorn::testing

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
// The helper throws on failure, but this form must report it as null.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return AllocateAligned(size, alignment);
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    try {
        return AllocateAligned(size, alignment);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    try {
        return AllocateAligned(size, alignment);
    } catch (...) {
        return nullptr;
    }
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
// free needs no alignment, even for memory from aligned_alloc.
void operator delete(void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(memory);
}
