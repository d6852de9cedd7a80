#pragma once
// One stretch of a file's records read apart from the others, on a thread of its own, and what
// its reading leaves for the walk to file in file order.

#include "gedcom/format/TagLines.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

namespace GEDCOMParser {

class GedcomLog;
class LineageLinkageGedcom;

struct ReaderChunk {
    // A record to file, in the order the reading of the whole file would have filed it: a record
    // of the file under its own xref (file), or one made from an inline structure, which takes a
    // new xref then, and the structure that points to it (reference; for a witness the event,
    // with the place of the xref among its witnesses).
    struct Filing {
        using File = void (*)(LineageLinkageGedcom& document, const std::shared_ptr<void>& record);
        File file = nullptr;
        std::shared_ptr<void> record;
        void* reference = nullptr;
        std::uint32_t index = 0;
        std::uint8_t inlineKind = 0;
    };

    // The lines of the stretch, opened by the walk.
    GEDCOMLineStore lines;
    std::vector<Filing> filings;
    // Its own log, of the mode of the run's log; null when the run has none.
    std::shared_ptr<GedcomLog> log;
    long long linesRead = 0;
    long long linesStored = 0;
    long long linesNotUsed = 0;
    // False when the stretch holds a record that has to be read in order with the others.
    bool apart = true;
    // The lines read so far, for the progress of the walk.
    std::atomic<long long> linesDone{0};
};

} // namespace GEDCOMParser
