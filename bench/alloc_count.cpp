// Replaces every form of the global operator new and delete with malloc-based versions that
// count allocations (one relaxed atomic increment each). Compiled into the benchmark programs
// and into the test program that checks steady frames allocate nothing; never into the game.
#include "bench/alloc_count.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Constant-initialized, so allocations made by static constructors before main are counted too.
std::atomic<std::uint64_t> g_allocs{0};

// Counts the request before malloc runs, so a failed allocation counts as well. Returns null on
// failure; the caller decides whether that throws.
void* Allocate(std::size_t size) {
    g_allocs.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which OrThrow would take for a failure, while operator new must
    // give a non-null pointer even for size 0.
    if (size == 0) size = 1;
    return std::malloc(size);
}

void* AllocateAligned(std::size_t size, std::align_val_t align) {
    g_allocs.fetch_add(1, std::memory_order_relaxed);
    auto alignment = static_cast<std::size_t>(align);
    // Raises small alignments to the size of a pointer, such as 4 to 8 on a 64-bit platform.
    if (alignment < sizeof(void*)) alignment = sizeof(void*);
    // aligned_alloc wants a size that is a multiple of the alignment.
    std::size_t rounded = (size + alignment - 1) / alignment * alignment;
    // Size 0 rounds to 0, so one whole alignment unit is requested instead. Other sizes round up:
    // 100 bytes at alignment 64 become 128.
    if (rounded == 0) rounded = alignment;
    return std::aligned_alloc(alignment, rounded);
}

// Gives the throwing forms their contract: they never return null. The nothrow forms skip it and
// pass the null on.
void* OrThrow(void* p) {
    if (!p) throw std::bad_alloc();
    return p;
}

}  // namespace

namespace mr_bench {

// Relaxed order suffices for a bare count; it does not order other memory between threads.
std::uint64_t AllocCount() {
    return g_allocs.load(std::memory_order_relaxed);
}

}  // namespace mr_bench

void* operator new(std::size_t size) {
    return OrThrow(Allocate(size));
}
void* operator new[](std::size_t size) {
    return OrThrow(Allocate(size));
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void* operator new(std::size_t size, std::align_val_t align) {
    return OrThrow(AllocateAligned(size, align));
}
void* operator new[](std::size_t size, std::align_val_t align) {
    return OrThrow(AllocateAligned(size, align));
}
void* operator new(std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    return AllocateAligned(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    return AllocateAligned(size, align);
}

// All forms of delete can share free, since it releases blocks from both malloc and aligned_alloc
// and accepts null. The size and alignment arguments are therefore unused, and frees leave the
// count unchanged.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}
