#pragma once
// The check of the identifiers that a re-import file carries, before they are kept.

#include "gedcom/import/ImportRecordsCounters.h"

#include <array>
#include <string>
#include <unordered_set>

class CFamily;

namespace GEDCOMParser {

// Collects the identifier texts of a file, kind by kind, and tells whether they can become
// the identifiers of the family's new records as they stand.
class ImportRecordsIdCheck {
public:
    // File identifiers lie in [FIRST_FAMILY_ID, kHighestFileID].
    static constexpr int kHighestFileID = 999'999'999;

    explicit ImportRecordsIdCheck(CFamily& family) : m_family(family) { m_highest.fill(0); }

    // One identifier text of an element of that kind; an empty text is a missing identifier,
    // which is handed out later. A text that is no plain number in the range, one that another
    // element of the kind has too (addresses may be shared), and one that names a record of
    // the family make the file's identifiers unusable.
    void Note(EImportIdKind kind, const std::wstring& text);
    bool IsUsable() const { return m_bUsable; }
    // Raises each counter above the highest identifier noted for its kind.
    void RaiseAboveHighest(ImportRecordsCounters& counters) const;

private:
    static constexpr int kKinds = static_cast<int>(EImportIdKind::Count);
    CFamily& m_family;
    bool m_bUsable = true;
    std::array<std::unordered_set<int>, kKinds> m_seen;
    std::array<int, kKinds> m_highest;
};

} // namespace GEDCOMParser
