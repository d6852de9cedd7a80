#pragma once
// The allocator gives pages that a run freed back to the system a few seconds later. A long run
// that frees and allocates by turns (a GEDCOM import: the file's lines, then its records, then the
// family) would then take the same pages again, and each page taken costs a fault, far more on
// some virtual machines than the work done on the page. For the time of such a run the pages the
// run frees stay with the allocator; at its end the free pages go back to the system at once (the
// run is over, and the user's next steps, a save among them, would otherwise find them still
// held), and later ones go back after the decay time as before.

// While an object of this class lives, the allocator keeps the pages freed in the process for
// reuse. At its end they are given back, and the allocator's earlier timing comes back. Objects may
// nest; only the outermost one changes anything. Does nothing where the program runs without its
// own allocator (the test programs).
class KeepFreePages {
public:
    KeepFreePages();
    ~KeepFreePages();
    KeepFreePages(const KeepFreePages&) = delete;
    KeepFreePages& operator=(const KeepFreePages&) = delete;
};
