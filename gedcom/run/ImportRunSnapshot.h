#pragma once
// What a family held before an import into it, so that a failed import can take back every
// record it added and leave the family as it was.

#include <cstddef>
#include <vector>

class CFamily;

namespace GEDCOMParser {

class ImportRunSnapshot {
public:
    // Notes how many records, cities and countries each collection of the family holds.
    explicit ImportRunSnapshot(CFamily& family);

    // Marks deleted every record, city and country added since: lookups no longer find them,
    // nothing of them is ever written, and the next save drops them. One pass over the added
    // records.
    void Restore();

private:
    CFamily& m_family;
    std::vector<std::size_t> m_counts;
    std::size_t m_nCities = 0;
    std::size_t m_nCountries = 0;
};

} // namespace GEDCOMParser
