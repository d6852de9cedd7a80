#pragma once
// An allocator for objects of which a long run makes hundreds of thousands early and frees them
// late, while it makes objects of the same size in between that outlive it. A GEDCOM import makes
// the event details, citations and names of the whole file while it reads it, and frees them in
// its link pass; its records pass makes the family's names and links of that size meanwhile.
//
// From one pool, the family's blocks would land among the file's, and when those are freed each
// of the family's blocks keeps its whole page: the pages of the file's objects could not come free
// for what comes next. The blocks of this allocator come from pages of their own, which go back to
// the system as soon as they are empty; the family's blocks fill pages of their own from the lowest
// up. The blocks are freed past the thread's cache, so a freed place never goes to another kind of
// block, on any thread.
// Where the program runs without its own allocator (the test programs), the blocks are those of
// operator new and delete.

#include "platform/core/BlockAllocator.h"

#include <cstddef>

struct IsolatedBlocks {
    // A block of at least size bytes; throws std::bad_alloc when there is none.
    static void* Allocate(std::size_t size);
    // Frees a block of Allocate; its page goes back to the system once it holds no block.
    static void Free(void* block) noexcept;
};

template <class T> using IsolatedAllocator = BlockAllocator<T, IsolatedBlocks>;
