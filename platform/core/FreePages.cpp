#include "platform/core/FreePages.h"

#include "platform/core/IsolatedAllocator.h"
#include "platform/core/ProgramAllocator.h"

#include <sys/types.h>

#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace {

struct KeptDecay {
    std::mutex lock;
    int depth = 0;
    // The decay time of arenas made from now on, when it could be read (and so was changed).
    std::optional<ssize_t> defaultDecay;
    // The decay time of each arena that had one, by arena number.
    std::vector<std::pair<unsigned, ssize_t>> arenas;
};

KeptDecay& Kept() {
    static KeptDecay kept;
    return kept;
}

bool ReadDecay(const std::string& name, ssize_t& value) {
    std::size_t length = sizeof(value);
    return mallctl(name.c_str(), &value, &length, nullptr, 0) == 0;
}

void WriteDecay(const std::string& name, ssize_t value) {
    mallctl(name.c_str(), nullptr, nullptr, &value, sizeof(value));
}

} // namespace

KeepFreePages::KeepFreePages() {
    if (!mallctl)
        return;
    KeptDecay& kept = Kept();
    const std::lock_guard<std::mutex> hold(kept.lock);
    if (kept.depth++ != 0)
        return;
    kept.arenas.clear();
    kept.defaultDecay.reset();
    unsigned count = 0;
    std::size_t length = sizeof(count);
    if (mallctl("arenas.narenas", &count, &length, nullptr, 0) != 0)
        return;
    constexpr ssize_t kNever = -1;
    // Arenas made during the run (by threads it starts) keep their pages too.
    if (ssize_t decay = 0; ReadDecay("arenas.dirty_decay_ms", decay)) {
        kept.defaultDecay = decay;
        WriteDecay("arenas.dirty_decay_ms", kNever);
    }
    for (unsigned arena = 0; arena < count; ++arena) {
        const std::string name = "arena." + std::to_string(arena) + ".dirty_decay_ms";
        ssize_t decay = 0;
        // An arena not made yet has no setting; one that frees at once (the arena of very large
        // blocks) keeps doing so, and so does the arena of the isolated blocks.
        if (IsolatedBlocks::IsArena(arena) || !ReadDecay(name, decay) || decay == 0)
            continue;
        kept.arenas.emplace_back(arena, decay);
        WriteDecay(name, kNever);
    }
}

KeepFreePages::~KeepFreePages() {
    if (!mallctl)
        return;
    KeptDecay& kept = Kept();
    const std::lock_guard<std::mutex> hold(kept.lock);
    if (--kept.depth != 0)
        return;
    if (kept.defaultDecay)
        WriteDecay("arenas.dirty_decay_ms", *kept.defaultDecay);
    unsigned count = 0;
    std::size_t length = sizeof(count);
    if (mallctl("arenas.narenas", &count, &length, nullptr, 0) != 0)
        return;
    std::size_t next = 0;
    for (unsigned arena = 0; arena < count; ++arena) {
        const std::string name = "arena." + std::to_string(arena) + ".dirty_decay_ms";
        ssize_t decay = 0;
        if (!ReadDecay(name, decay) || decay != -1)
            continue;
        // An arena made during the run takes the default back.
        while (next < kept.arenas.size() && kept.arenas[next].first < arena)
            ++next;
        if (next < kept.arenas.size() && kept.arenas[next].first == arena)
            WriteDecay(name, kept.arenas[next].second);
        else if (kept.defaultDecay)
            WriteDecay(name, *kept.defaultDecay);
    }
    kept.arenas.clear();
    // What the run left free goes back now (every arena: 4096 names them all).
    mallctl("arena.4096.purge", nullptr, nullptr, nullptr, 0);
}
