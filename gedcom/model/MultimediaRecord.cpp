/*
 * Builds a media record around its xref and passes it to a visitor, ignoring a null one.
 */
#include "gedcom/model/MultimediaRecord.h"

#include "gedcom/model/GEDCOMVisitor.h"

namespace GEDCOMParser {

MultimediaRecord::MultimediaRecord(const std::wstring& xref) : m_strXRef(xref) {}

void MultimediaRecord::Accept(GEDCOMVisitor* visitor) {
    if (visitor)
        visitor->VisitMultimediaRecord(this);
}

} // namespace GEDCOMParser
