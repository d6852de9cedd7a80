#include "platform/core/UncachedAllocator.h"

#include <new>

// The program's allocator (jemalloc); null where the program is linked without it.
extern "C" void* mallocx(std::size_t size, int flags) __attribute__((weak));
extern "C" void dallocx(void* block, int flags) __attribute__((weak));

namespace {

// The allocator's flag for "past the thread's cache" (MALLOCX_TCACHE_NONE).
constexpr int kPastThreadCache = 1 << 8;

bool HasProgramAllocator() {
    return mallocx != nullptr && dallocx != nullptr;
}

} // namespace

void* AllocateUncached(std::size_t size) {
    if (!HasProgramAllocator())
        return ::operator new(size);
    // Taken as usual: only the free has to pass the cache by.
    if (void* block = mallocx(size == 0 ? 1 : size, 0))
        return block;
    throw std::bad_alloc();
}

void FreeUncached(void* block) noexcept {
    if (!block)
        return;
    if (HasProgramAllocator())
        dallocx(block, kPastThreadCache);
    else
        ::operator delete(block);
}
