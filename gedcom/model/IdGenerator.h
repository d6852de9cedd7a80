#pragma once
// The maker of record xrefs ("@1@", "@2@", ...) of one document: it never hands out an xref that
// a record of the document was added under, whatever the record's kind or the xref's case.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace GEDCOMParser {

class IdGenerator {
public:
    virtual ~IdGenerator();

    // The next "@n@" that no used xref matches without regard to case.
    std::wstring GenerateXRef();
    void AddUsedXRef(const std::wstring& xref);
    // The xref is never handed out, though no record was added under it yet (a record of the
    // file being read that comes later).
    void Reserve(const std::wstring& xref) { AddUsedXRef(xref); }
    // The same for an xref in UTF-8; false when an xref equal to it without regard to case (or
    // one sharing its hash) was used or reserved before.
    bool Reserve(std::string_view xref);
    // Room for count more xrefs, so that a large file's xrefs do not grow the table step by step.
    void MakeRoom(std::size_t count);
    // Whether an xref equal to this one without regard to case was used.
    bool IsUsedXRef(const std::wstring& xref) const;
    // The number of xrefs used or reserved.
    std::size_t UsedCount() const { return m_nUsed; }

private:
    // False when the key was there.
    bool Insert(std::uint64_t key);
    bool Contains(std::uint64_t key) const;
    void Grow(std::size_t slots);

    // The used xrefs as 64-bit hashes of their capitals, in an open table (0 is a free slot).
    // A file adds hundreds of thousands of xrefs: a number each, without a text or a node. Two
    // different xrefs sharing a hash (under one chance in ten million for a million xrefs) would only
    // make an xref count as used that is not, so that a number is passed over: an xref handed
    // out is never one that a record has.
    std::vector<std::uint64_t> m_slots;
    std::size_t m_nUsed = 0;
    int m_nCounter = 0;
};

} // namespace GEDCOMParser
