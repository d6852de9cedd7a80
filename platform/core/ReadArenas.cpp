#include "platform/core/ReadArenas.h"

#include "platform/core/ProgramAllocator.h"

#include <sys/types.h>

#include <array>
#include <atomic>
#include <mutex>
#include <string>

namespace {

constexpr unsigned kSets = 2;
constexpr unsigned kSlots = ReadArenasEmptying::kSlots;

// How soon the pages of a set that is being emptied go back: gathered for a few hundredths of a
// second, they go back in larger runs than one by one.
constexpr ssize_t kEmptyingDecayMs = 20;

struct ReadArenas {
    std::mutex lock;
    // Arena numbers; -1 until made, and where the allocator could not make one.
    std::array<std::array<int, kSlots>, kSets> arenas;
    std::array<std::array<bool, kSlots>, kSets> tried{};
    ReadArenas() {
        for (auto& set : arenas)
            set.fill(-1);
    }
};

ReadArenas& Arenas() {
    static ReadArenas arenas;
    return arenas;
}

std::atomic<unsigned> g_nextSet{0};

std::string DecayName(int arena) {
    return "arena." + std::to_string(arena) + ".dirty_decay_ms";
}

void Purge(int arena) {
    mallctl(("arena." + std::to_string(arena) + ".purge").c_str(), nullptr, nullptr, nullptr, 0);
}

int ArenaOf(unsigned set, unsigned slot) {
    if (!mallctl || set >= kSets || slot >= kSlots)
        return -1;
    ReadArenas& arenas = Arenas();
    const std::lock_guard<std::mutex> hold(arenas.lock);
    if (!arenas.tried[set][slot]) {
        arenas.tried[set][slot] = true;
        unsigned arena = 0;
        std::size_t length = sizeof(arena);
        if (mallctl("arenas.create", &arena, &length, nullptr, 0) == 0)
            arenas.arenas[set][slot] = static_cast<int>(arena);
    }
    return arenas.arenas[set][slot];
}

// Calls each(slot, arena) for each arena of the set made so far, under the lock.
template <class Each> void ForEachArena(unsigned set, Each each) {
    if (!mallctl || set >= kSets)
        return;
    ReadArenas& arenas = Arenas();
    const std::lock_guard<std::mutex> hold(arenas.lock);
    for (unsigned slot = 0; slot < kSlots; ++slot)
        if (arenas.arenas[set][slot] >= 0)
            each(slot, arenas.arenas[set][slot]);
}

} // namespace

unsigned NextReadArenaSet() {
    return g_nextSet.fetch_add(1) % kSets;
}

void GiveBackReadArenaPages(unsigned set) {
    ForEachArena(set, [](unsigned, int arena) { Purge(arena); });
}

ReadArenaBinding::ReadArenaBinding(unsigned set, unsigned slot) {
    const int arena = ArenaOf(set, slot);
    if (arena < 0)
        return;
    unsigned wanted = static_cast<unsigned>(arena);
    std::size_t length = sizeof(m_previous);
    if (mallctl("thread.arena", &m_previous, &length, &wanted, sizeof(wanted)) != 0)
        return;
    m_bound = true;
    // The places the thread's cache holds are of its arena before.
    mallctl("thread.tcache.flush", nullptr, nullptr, nullptr, 0);
}

ReadArenaBinding::~ReadArenaBinding() {
    if (!m_bound)
        return;
    // Places of this arena stay with it; the allocator gives its free pages back when the last
    // thread leaves it.
    mallctl("thread.tcache.flush", nullptr, nullptr, nullptr, 0);
    mallctl("thread.arena", nullptr, nullptr, &m_previous, sizeof(m_previous));
}

ReadArenasEmptying::ReadArenasEmptying(unsigned set) : m_set(set) {
    ForEachArena(set, [this](unsigned slot, int arena) {
        ssize_t decay = 0;
        std::size_t length = sizeof(decay);
        if (mallctl(DecayName(arena).c_str(), &decay, &length, nullptr, 0) != 0)
            return;
        m_decay[slot] = decay;
        ssize_t soon = kEmptyingDecayMs;
        mallctl(DecayName(arena).c_str(), nullptr, nullptr, &soon, sizeof(soon));
    });
}

ReadArenasEmptying::~ReadArenasEmptying() {
    ForEachArena(m_set, [this](unsigned slot, int arena) {
        if (m_decay[slot] == kNone)
            return;
        Purge(arena);
        ssize_t decay = m_decay[slot];
        mallctl(DecayName(arena).c_str(), nullptr, nullptr, &decay, sizeof(decay));
    });
}
