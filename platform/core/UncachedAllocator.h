#pragma once
// An allocator for objects of which a long run frees hundreds of thousands while it makes others
// of the same size: a GEDCOM import frees the attachment lists and note references of each person
// once they are linked, and meanwhile makes the family's copies of notes and media.
//
// The program's allocator keeps a small cache of freed places per thread and hands the place freed
// last to the next block of its size. Blocks made among such frees then land one by one in nearly
// every page that the frees are emptying, and each keeps its whole page. A block of this allocator
// is freed past that cache, straight back to its page; the blocks made meanwhile fill the pages in
// use from the lowest up, and the pages of the freed objects come free whole for what comes next.
// Where the program runs without its own allocator (the test programs), the blocks are those of
// operator new and delete.

#include <cstddef>
#include <limits>
#include <new>

// A block of at least size bytes; throws std::bad_alloc when there is none.
void* AllocateUncached(std::size_t size);
// Frees a block of AllocateUncached past the thread's cache.
void FreeUncached(void* block) noexcept;

template <class T> class UncachedAllocator {
public:
    using value_type = T;

    UncachedAllocator() = default;
    template <class U> UncachedAllocator(const UncachedAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) {
        // The blocks have the alignment of malloc's.
        static_assert(alignof(T) <= alignof(std::max_align_t), "over-aligned types need aligned blocks");
        if (count > std::numeric_limits<std::size_t>::max() / sizeof(T))
            throw std::bad_array_new_length();
        return static_cast<T*>(AllocateUncached(count * sizeof(T)));
    }
    void deallocate(T* block, std::size_t) noexcept { FreeUncached(block); }

    template <class U> bool operator==(const UncachedAllocator<U>&) const noexcept { return true; }
    template <class U> bool operator!=(const UncachedAllocator<U>&) const noexcept { return false; }
};
