// Settings of the memory allocator that the program and the benchmarks are linked with
// (jemalloc), read by the allocator when the process starts.
//
// A family of a hundred thousand persons is millions of small objects: the family model, and
// during a GEDCOM run the file's object model beside it. Transparent huge pages for the heap
// spare the process most of the page faults of building them (for such a GEDCOM file about
// 300,000 faults fewer); they are asked for with madvise, so they are used only where the system
// offers them.
//
// The program's helper threads (the reading of a large GEDCOM file, the opening of a family, the
// freeing of a document in the background) make and free objects of the main thread's family
// and documents. They all take them from one arena: an arena of its own for each thread would
// keep pages that only its thread could fill again, and with huge pages every new arena costs
// 2 MiB at once (eight reading threads raised the peak of an import of 100,000 persons by
// 20 MiB, and a family of that size takes 35 MiB more when opened). The smaller size classes are
// split into four shards, so that several threads making such objects at once seldom wait for
// each other.

extern "C" {
// The name is the allocator's; it looks for this variable in the program.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
const char* malloc_conf = "thp:always,metadata_thp:auto,narenas:1,bin_shards:1-512:4";
}
