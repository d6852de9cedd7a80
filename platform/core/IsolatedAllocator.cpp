#include "platform/core/IsolatedAllocator.h"

#include "platform/core/ProgramAllocator.h"

#include <sys/types.h>

#include <atomic>
#include <new>
#include <string>

namespace {

// The number of the arena of these blocks once it is made, else -1.
std::atomic<int> g_arena{-1};

// The flag that takes a block from the arena of these blocks; -1 without the program's allocator
// or when it could not make the arena. The arena is made once, with the first block, and gives its
// empty pages back within a few hundredths of a second, whatever the process's other arenas do.
// Given back one by one as they come empty, the pages cost an import of 100,000 persons about a
// tenth of a second more on a virtual machine; gathered for a moment, they go back in larger runs.
int IsolatedArenaFlag() {
    static const int flag = []() -> int {
        if (!HasProgramAllocator() || !mallctl)
            return -1;
        unsigned arena = 0;
        std::size_t length = sizeof(arena);
        if (mallctl("arenas.create", &arena, &length, nullptr, 0) != 0)
            return -1;
        const std::string name = "arena." + std::to_string(arena);
        ssize_t soon = 20;
        mallctl((name + ".dirty_decay_ms").c_str(), nullptr, nullptr, &soon, sizeof(soon));
        mallctl((name + ".muzzy_decay_ms").c_str(), nullptr, nullptr, &soon, sizeof(soon));
        g_arena = static_cast<int>(arena);
        return AllocatorArenaFlag(arena);
    }();
    return flag;
}

// Each thread takes and frees these blocks through a cache of its own, apart from the thread's
// usual cache, which would hand a freed place to the next block of its size, of any kind. The
// state is trivially destructible, so that it can still be read while the thread's other objects
// are destroyed: after the cache has gone with its thread, blocks pass by caches altogether.
struct ThreadCacheState {
    unsigned id = 0;
    bool made = false;
    bool gone = false;
};
thread_local ThreadCacheState t_cache;

// Gives the thread's cache back when the thread ends.
struct ThreadCacheOwner {
    ~ThreadCacheOwner() {
        if (t_cache.made)
            mallctl("tcache.destroy", nullptr, nullptr, &t_cache.id, sizeof(t_cache.id));
        t_cache.made = false;
        t_cache.gone = true;
    }
};

// The flag of the thread's cache of these blocks, made with the first block of the thread.
int ThreadCacheFlag() {
    if (!t_cache.made && !t_cache.gone) {
        thread_local ThreadCacheOwner owner;
        std::size_t length = sizeof(t_cache.id);
        t_cache.made = mallctl("tcache.create", &t_cache.id, &length, nullptr, 0) == 0;
        // Without a cache of its own the thread's blocks pass by caches.
        t_cache.gone = !t_cache.made;
    }
    // MALLOCX_TCACHE(id), or MALLOCX_TCACHE_NONE.
    return t_cache.made ? static_cast<int>((t_cache.id + 2) << 8) : kAllocatorPastThreadCache;
}

} // namespace

void* IsolatedBlocks::Allocate(std::size_t size) {
    const int arena = IsolatedArenaFlag();
    if (arena < 0)
        return ::operator new(size);
    if (void* block = mallocx(size == 0 ? 1 : size, arena | ThreadCacheFlag()))
        return block;
    throw std::bad_alloc();
}

void IsolatedBlocks::Free(void* block) noexcept {
    if (!block)
        return;
    // The block knows its arena. A thread that only frees such blocks (the background release)
    // makes no cache for them: it would only hold freed places, and their pages with them.
    if (IsolatedArenaFlag() >= 0)
        dallocx(block, t_cache.made ? ThreadCacheFlag() : kAllocatorPastThreadCache);
    else
        ::operator delete(block);
}

bool IsolatedBlocks::IsArena(unsigned arena) {
    const int made = g_arena;
    return made >= 0 && static_cast<unsigned>(made) == arena;
}
