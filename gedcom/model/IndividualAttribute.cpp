/*
 * Joins continuation text onto the stored value as it comes and trims blanks only when the value
 * is read.
 */
#include "gedcom/model/IndividualAttribute.h"

#include "gedcom/format/ValueConversions.h"
#include "gedcom/model/GEDCOMVisitor.h"
#include "gedcom/model/TextJoin.h"

namespace GEDCOMParser {

IndividualAttribute::IndividualAttribute() = default;
IndividualAttribute::~IndividualAttribute() = default;

void IndividualAttribute::Accept(GEDCOMVisitor* visitor) {
    if (visitor)
        visitor->VisitIndividualAttribute(this);
}

// The trimming works on a copy, so the stored value keeps its blank ends for a later continuation
// to join.
std::wstring IndividualAttribute::GetValue() const {
    return TrimBlanks(m_strValue.Get());
}

void IndividualAttribute::AppendValue(const std::wstring& text) {
    AppendJoinedUntrimmedLines(m_strValue, L' ', text);
}

void IndividualAttribute::AppendValueLine(const std::wstring& text) {
    AppendJoinedUntrimmedLines(m_strValue, L'\n', text);
}

} // namespace GEDCOMParser
