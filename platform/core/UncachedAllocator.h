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

#include "platform/core/BlockAllocator.h"

#include <cstddef>

struct UncachedBlocks {
    // A block of at least size bytes; throws std::bad_alloc when there is none.
    static void* Allocate(std::size_t size);
    // Frees a block of Allocate past the thread's cache.
    static void Free(void* block) noexcept;
};

template <class T> using UncachedAllocator = BlockAllocator<T, UncachedBlocks>;
