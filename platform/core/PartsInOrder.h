#pragma once
// Work cut into parts that helper threads do at the same time, while the calling thread takes the
// finished parts in their order: the result comes out as if one thread had done the parts one
// after the other.

#include <cstddef>
#include <functional>

// The threads for work of that many parts: as many as wanted, or for 0 the machine's cores, at
// most eight; never more than the parts.
unsigned HelperThreads(unsigned wanted, std::size_t parts);

// Runs work(i) for each part i of count on up to threads helper threads (one thread for each
// part), and calls take(i) on the calling thread for each part in order, as soon as it and the
// parts before it are done; meanwhile wait() is called about every millisecond (for progress and
// the window's messages). Without helper threads the calling thread does the work. What work(i)
// throws is thrown here when part i's turn comes, and what take or wait throw goes on; the
// helper threads have ended before this returns or throws.
void RunPartsInOrder(std::size_t count, unsigned threads, const std::function<void(std::size_t)>& work,
                     const std::function<void(std::size_t)>& take, const std::function<void()>& wait);
