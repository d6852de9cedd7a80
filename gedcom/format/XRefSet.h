#pragma once
// The cross-reference identifiers of a file's records, gathered once before the records are read
// and then only asked (from several threads at once): does a pointer name a record of the file.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace GEDCOMParser {

class XRefSet {
public:
    // The xrefs one after the other in text, each ending where ends says (as the line store keeps
    // them); they are copied.
    XRefSet(std::string_view text, const std::vector<std::size_t>& ends);

    // Whether a record has exactly this xref (compared as the document compares xrefs: byte for
    // byte, case included).
    bool Contains(std::string_view xref) const;
    std::size_t Size() const { return m_ends.size(); }

private:
    std::string_view At(std::uint32_t index) const;
    static std::uint64_t Hash(std::string_view text);

    std::string m_text;
    std::vector<std::size_t> m_ends;
    // Open addressing: each slot holds one more than an xref's index (0 for a free slot).
    std::vector<std::uint32_t> m_slots;
    std::uint64_t m_mask = 0;
};

} // namespace GEDCOMParser
