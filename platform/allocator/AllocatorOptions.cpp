// Settings of the memory allocator that the program and the benchmarks are linked with
// (jemalloc), read by the allocator when the process starts.
//
// A family of a hundred thousand persons is millions of small objects: the family model, and
// during a GEDCOM run the file's object model beside it. The heap keeps the system's pages of
// 4 KiB and asks for no transparent huge pages: they would spare the process some 300,000 page
// faults of such an import (a tenth of a second or two), but every huge page is resident whole
// however little of it is used, and the import of 100,000 persons held 11 - 13 MiB more at its
// peak, 17 - 18 MiB more after it and while its family was saved.
//
// The program's helper threads (the reading of a large GEDCOM file, the opening of a family, the
// freeing of a document in the background) make and free objects of the main thread's family
// and documents. They all take them from one arena: an arena of its own for each thread would
// keep pages that only its thread could fill again (when the heap still took huge pages, eight
// reading threads raised the peak of an import of 100,000 persons by 20 MiB, and a family of that
// size took 35 MiB more when opened). The smaller size classes are
// split into four shards, so that several threads making such objects at once seldom wait for
// each other.

extern "C" {
// The name is the allocator's; it looks for this variable in the program.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
const char* malloc_conf = "narenas:1,bin_shards:1-512:4";
}
