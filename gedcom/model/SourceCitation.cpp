#include "gedcom/model/SourceCitation.h"

#include "gedcom/model/DateValue.h"
#include "gedcom/model/GEDCOMVisitor.h"

namespace GEDCOMParser {

SourceCitation::SourceCitation() : m_pDataDate(std::make_shared<DateManagement::DateValue>()) {}

void SourceCitation::Accept(GEDCOMVisitor* visitor) {
    if (visitor)
        visitor->VisitSourceCitation(this);
}

void SourceCitation::ReleaseDetails() {
    m_pDataDate.reset();
    m_strPage.clear();
    m_strQuality.clear();
    m_rare.Clear();
}

std::wstring SourceCitation::GetDataDateText() const {
    return DateManagement::TextOf(m_pDataDate);
}

} // namespace GEDCOMParser
