/*
 * Builds a repository record around its xref and passes it to a visitor, doing nothing when the
 * visitor is null.
 */
#include "gedcom/model/RepositoryRecord.h"

#include "gedcom/model/GEDCOMVisitor.h"

namespace GEDCOMParser {

RepositoryRecord::RepositoryRecord(const std::wstring& xref) : m_strXRef(xref) {}

void RepositoryRecord::Accept(GEDCOMVisitor* visitor) {
    if (visitor)
        visitor->VisitRepositoryRecord(this);
}

} // namespace GEDCOMParser
