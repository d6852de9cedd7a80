#pragma once
// The maker of record xrefs ("@1@", "@2@", ...) of one document: it never hands out an xref that
// a record of the document was added under, whatever the record's kind or the xref's case.

#include <string>
#include <unordered_set>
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
    void Reserve(const std::wstring& xref) { m_usedFolded.insert(UpperCaseXRef(xref)); }
    // Whether an xref equal to this one without regard to case was used.
    bool IsUsedXRef(const std::wstring& xref) const;
    // Every xref added, in the order added, duplicates included.
    const std::vector<std::wstring>& GetUsedXRefs() const { return m_usedXRefs; }

private:
    static std::wstring UpperCaseXRef(const std::wstring& xref);

    std::vector<std::wstring> m_usedXRefs;
    // The used xrefs in capitals, so that each candidate is tested at once.
    std::unordered_set<std::wstring> m_usedFolded;
    int m_nCounter = 0;
};

} // namespace GEDCOMParser
