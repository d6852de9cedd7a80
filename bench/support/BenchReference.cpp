/*
 * Opens the reference database and hands it to the caller; a null result prints one line and is
 * still returned.
 */
#include "bench/support/BenchReference.h"

#include "model/reference/ReferenceDatabase.h"

#include <cstdio>

std::unique_ptr<CDatabaseSystemFamily> OpenBenchReferenceDatabase() {
    int failure = 0;
    std::unique_ptr<CDatabaseSystemFamily> reference =
        OpenReferenceDatabase(GetReferenceDatabasePath(), failure);
    if (!reference)
        std::printf("no reference database beside the program: families opened without reference types\n");
    return reference;
}
