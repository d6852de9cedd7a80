#pragma once
// The maker of record xrefs ("@1@", "@2@", ...) of one document: it never hands out an xref that
// a record of the document was added under, whatever the record's kind or the xref's case.

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_set>

namespace GEDCOMParser {

class IdGenerator {
public:
    virtual ~IdGenerator();

    // The next "@n@" that no used xref matches without regard to case.
    std::wstring GenerateXRef();
    void AddUsedXRef(const std::wstring& xref);
    // The xref is never handed out, though no record was added under it yet (a record of the
    // file being read that comes later).
    void Reserve(const std::wstring& xref) { m_usedFolded.insert(FoldedKey(xref)); }
    // The same for an xref in UTF-8.
    void Reserve(std::string_view xref);
    // Room for count more xrefs, so that a large file's xrefs do not grow the table step by step.
    void MakeRoom(std::size_t count) { m_usedFolded.reserve(m_usedFolded.size() + count); }
    // Whether an xref equal to this one without regard to case was used.
    bool IsUsedXRef(const std::wstring& xref) const;

private:
    // The xref in capitals, one byte a character below 128 and five bytes for any other, so that
    // the usual xref fits in the string itself; two xrefs have the same key only when they are
    // equal without regard to case.
    static std::string FoldedKey(const std::wstring& xref);

    // The used xrefs in capitals, so that each candidate is tested at once. A large file adds
    // hundreds of thousands of xrefs: the keys of the usual ones fit in the strings themselves.
    std::unordered_set<std::string> m_usedFolded;
    int m_nCounter = 0;
};

} // namespace GEDCOMParser
