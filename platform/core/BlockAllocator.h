#pragma once
// A standard allocator over a pair of functions that take and free blocks: Blocks::Allocate(size)
// gives a block of at least size bytes with malloc's alignment or throws std::bad_alloc, and
// Blocks::Free(block) frees one. Used with std::allocate_shared and the standard containers.

#include <cstddef>
#include <limits>
#include <new>

template <class T, class Blocks> class BlockAllocator {
public:
    using value_type = T;

    BlockAllocator() = default;
    template <class U> BlockAllocator(const BlockAllocator<U, Blocks>&) noexcept {}

    T* allocate(std::size_t count) {
        // The blocks have the alignment of malloc's.
        static_assert(alignof(T) <= alignof(std::max_align_t), "over-aligned types need aligned blocks");
        if (count > std::numeric_limits<std::size_t>::max() / sizeof(T))
            throw std::bad_array_new_length();
        return static_cast<T*>(Blocks::Allocate(count * sizeof(T)));
    }
    void deallocate(T* block, std::size_t) noexcept { Blocks::Free(block); }

    template <class U> bool operator==(const BlockAllocator<U, Blocks>&) const noexcept { return true; }
    template <class U> bool operator!=(const BlockAllocator<U, Blocks>&) const noexcept { return false; }
};
