// Settings of the memory allocator that the program and the benchmarks are linked with
// (jemalloc), read by the allocator when the process starts.
//
// A family of a hundred thousand persons is millions of small objects: the family model, and
// during a GEDCOM run the file's object model beside it. Transparent huge pages for the heap
// spare the process most of the page faults of building them (for such a GEDCOM file about
// 300,000 faults fewer); they are asked for with madvise, so they are used only where the system
// offers them.

extern "C" {
// The name is the allocator's; it looks for this variable in the program.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
const char* malloc_conf = "thp:always,metadata_thp:auto";
}
