#pragma once
// The entry points of the program's allocator (jemalloc) that the program calls by name. They are
// weak: where the program is linked without its allocator (the test programs) they are null.

#include <cstddef>

extern "C" {
void* mallocx(std::size_t size, int flags) __attribute__((weak));
void dallocx(void* block, int flags) __attribute__((weak));
int mallctl(const char* name, void* oldValue, std::size_t* oldLength, void* newValue, std::size_t newLength)
    __attribute__((weak));
}

// The allocator's flag for "past the thread's cache" (MALLOCX_TCACHE_NONE).
constexpr int kAllocatorPastThreadCache = 1 << 8;

// The allocator's flag for "from arena number arena" (MALLOCX_ARENA).
constexpr int AllocatorArenaFlag(unsigned arena) {
    return static_cast<int>((arena + 1) << 20);
}

// Whether blocks can be taken and freed with flags.
inline bool HasProgramAllocator() {
    return mallocx != nullptr && dallocx != nullptr;
}
