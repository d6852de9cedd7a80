#pragma once
// An allocator for the objects of which a long run makes hundreds of thousands early and frees
// them while it makes many others that outlive it. A GEDCOM import makes the event details,
// citations, names, attachment lists, note references and media links of the whole file while it
// reads it, and frees them in its link pass; meanwhile its records pass and link pass make the
// family's objects, many of the same sizes.
//
// From one pool, the family's blocks would land among the file's, and when those are freed each
// of the family's blocks would keep its whole page: the pages of the file's objects could not come
// free for the family. The blocks of this allocator come from pages of their own, which go back to
// the system soon after they are empty, while the family's blocks fill pages of their own. Each
// thread takes and frees these blocks through a cache of its own, so a freed place never goes to
// another kind of block.
// Where the program runs without its own allocator (the test programs), the blocks are those of
// operator new and delete.

#include <cstddef>
#include <limits>
#include <new>

struct IsolatedBlocks {
    // A block of at least size bytes with malloc's alignment; throws std::bad_alloc when there is
    // none.
    static void* Allocate(std::size_t size);
    // Frees a block of Allocate; its page goes back to the system soon after it holds no block.
    static void Free(void* block) noexcept;
    // Whether the allocator's arena of that number holds these blocks. Its pages go back soon
    // after they are empty, also while a run keeps the process's other free pages.
    static bool IsArena(unsigned arena);
};

// The standard allocator over these blocks, for std::allocate_shared and the containers.
template <class T> class IsolatedAllocator {
public:
    using value_type = T;

    IsolatedAllocator() = default;
    template <class U> IsolatedAllocator(const IsolatedAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) {
        static_assert(alignof(T) <= alignof(std::max_align_t), "over-aligned types need aligned blocks");
        if (count > std::numeric_limits<std::size_t>::max() / sizeof(T))
            throw std::bad_array_new_length();
        return static_cast<T*>(IsolatedBlocks::Allocate(count * sizeof(T)));
    }
    void deallocate(T* block, std::size_t) noexcept { IsolatedBlocks::Free(block); }

    template <class U> bool operator==(const IsolatedAllocator<U>&) const noexcept { return true; }
    template <class U> bool operator!=(const IsolatedAllocator<U>&) const noexcept { return false; }
};
