/*
 * Makes the language list together with the record, and sends the record to VisitSubmitterRecord
 * unless the visitor is null.
 */
#include "gedcom/model/SubmitterRecord.h"

#include "gedcom/model/GEDCOMVisitor.h"

namespace GEDCOMParser {

SubmitterRecord::SubmitterRecord(const std::wstring& xref)
    : m_strXRef(xref), m_pLanguages(std::make_shared<TextList>()) {}

void SubmitterRecord::Accept(GEDCOMVisitor* visitor) {
    if (visitor)
        visitor->VisitSubmitterRecord(this);
}

} // namespace GEDCOMParser
