/*
 * Purges the jemalloc arenas or trims the malloc heap, as the build selects.
 */
#include "bench/support/FreshHeap.h"

#if VELMORA_JEMALLOC
#include <jemalloc/jemalloc.h>
#else
#include <malloc.h>
#endif

void ReleaseFreeHeap() {
#if VELMORA_JEMALLOC
// Two steps, so that MALLCTL_ARENAS_ALL is replaced by its value before # makes text of it.
#define VELMORA_TEXT_OF(x) #x
#define VELMORA_TEXT(x) VELMORA_TEXT_OF(x)
    // Purges the unused pages of every arena.
    mallctl("arena." VELMORA_TEXT(MALLCTL_ARENAS_ALL) ".purge", nullptr, nullptr, nullptr, 0);
#else
    malloc_trim(0);
#endif
}
