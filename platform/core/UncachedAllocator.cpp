#include "platform/core/UncachedAllocator.h"

#include "platform/core/ProgramAllocator.h"

#include <new>

void* UncachedBlocks::Allocate(std::size_t size) {
    if (!HasProgramAllocator())
        return ::operator new(size);
    // Taken as usual: only the free has to pass the cache by.
    if (void* block = mallocx(size == 0 ? 1 : size, 0))
        return block;
    throw std::bad_alloc();
}

void UncachedBlocks::Free(void* block) noexcept {
    if (!block)
        return;
    if (HasProgramAllocator())
        dallocx(block, kAllocatorPastThreadCache);
    else
        ::operator delete(block);
}
