/*
 * Judges the identifiers of a file as one set: Note takes them one at a time, and a single bad one
 * makes the whole set unusable for good, after which further texts are ignored. The highest
 * accepted number of each kind is kept, so that RaiseAboveHighest can move the counters past it
 * once all texts were noted.
 */
#include "gedcom/import/ImportRecordsIdCheck.h"

#include "gedcom/format/ValueConversions.h"
#include "model/base/IFamilyGroup.h"

#include <algorithm>

namespace GEDCOMParser {

void ImportRecordsIdCheck::Note(EImportIdKind kind, const std::wstring& text) {
    if (text.empty() || !m_bUsable)
        return;
    const std::wstring_view trimmed = TrimTextView(text);
    // Ten characters can still exceed the range or an int, as "9999999999" does, so the overflow
    // and range tests below remain necessary.
    bool digits = !trimmed.empty() && trimmed.size() <= 10;
    for (wchar_t c : trimmed)
        digits = digits && c >= L'0' && c <= L'9';
    bool overflow = false;
    const int id = digits ? StringToInt(trimmed, &overflow) : 0;
    if (!digits || overflow || id < FIRST_FAMILY_ID || id > kHighestFileID) {
        m_bUsable = false;
        return;
    }
    const int k = static_cast<int>(kind);
    const bool first = m_seen[k].insert(id).second;
    // Several address structures name one shared address; every other record is made once.
    if (!first && kind != EImportIdKind::Address) {
        m_bUsable = false;
        return;
    }
    // Only the first sighting is looked up in the family; a repeated address has passed this test
    // already.
    if (first && ImportRecordsCounters::FamilyCollection(m_family, kind).GetByID(id, false)) {
        m_bUsable = false;
        return;
    }
    m_highest[k] = std::max(m_highest[k], id);
}

void ImportRecordsIdCheck::RaiseAboveHighest(ImportRecordsCounters& counters) const {
    // A highest value of 0 is the constructor's start value and marks a kind without noted
    // identifiers, whose counter stays as it is.
    for (int k = 0; k < kKinds; ++k)
        if (m_highest[k] != 0)
            counters.RaiseAbove(static_cast<EImportIdKind>(k), m_highest[k]);
}

} // namespace GEDCOMParser
