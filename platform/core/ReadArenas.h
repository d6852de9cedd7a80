#pragma once
// Arenas of the allocator for the reading of a family's tables. A family opened while the one
// before it is still being freed on another thread would otherwise take its blocks from the holes
// that the freeing leaves in the old family's pages, and from the holes the windows' start left:
// the new family's records would lie far apart, and every later pass over them (the linking of the
// records) waits on memory; the freeing thread and the reading threads would also hand blocks to
// and take them from the same bins. The threads that read a family take their blocks from arenas
// of their own instead, from two sets used by turns: a family is read into one set while the one
// before it is freed from the other, whose pages go back to the system as they come empty.
// Where the program runs without its own allocator (the test programs), nothing changes.

// The set of arenas the next family is read into; each call turns to the other set.
unsigned NextReadArenaSet();

// Gives the free pages of the set's arenas back to the system now: once a family is read, what its
// reading left free there (the reading connections' page caches among it) would wait for the
// allocator's decay time, which passes only when these arenas are used again.
void GiveBackReadArenaPages(unsigned set);

// While an object of this class lives, the calling thread takes its blocks from the arena of that
// slot in that set, made with its first use; then again from its arena before. The arena's free
// pages go back to the system when its thread leaves it. Blocks freed later, on any thread, go back
// to the arena that gave them.
class ReadArenaBinding {
public:
    ReadArenaBinding(unsigned set, unsigned slot);
    ~ReadArenaBinding();
    ReadArenaBinding(const ReadArenaBinding&) = delete;
    ReadArenaBinding& operator=(const ReadArenaBinding&) = delete;

private:
    unsigned m_previous = 0;
    bool m_bound = false;
};

// While an object of this class lives (a family read into that set is being freed), the pages of
// the set's arenas go back to the system soon after they come empty; at its end the set's free
// pages go back at once and the arenas keep them again as before.
class ReadArenasEmptying {
public:
    // Arenas per set: the threads of one family's reading.
    static constexpr unsigned kSlots = 8;

    explicit ReadArenasEmptying(unsigned set);
    ~ReadArenasEmptying();
    ReadArenasEmptying(const ReadArenasEmptying&) = delete;
    ReadArenasEmptying& operator=(const ReadArenasEmptying&) = delete;

private:
    unsigned m_set;
    // The decay time each arena of the set had before, by slot; unset where it has none.
    static constexpr long kNone = -2;
    long m_decay[kSlots] = {kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone};
};
