#include "gedcom/model/SourceCitation.h"

#include "gedcom/model/DateValue.h"
#include "gedcom/model/GEDCOMVisitor.h"

namespace GEDCOMParser {

SourceCitation::SourceCitation() = default;

std::shared_ptr<DateManagement::DateValue> SourceCitation::GetDataDate() const {
    if (!m_pDataDate && !m_bDetailsReleased)
        m_pDataDate = std::make_shared<DateManagement::DateValue>();
    return m_pDataDate;
}

void SourceCitation::Accept(GEDCOMVisitor* visitor) {
    if (visitor)
        visitor->VisitSourceCitation(this);
}

void SourceCitation::ReleaseDetails() {
    m_pDataDate.reset();
    m_bDetailsReleased = true;
    m_strPage.clear();
    m_strQuality.clear();
    m_rare.Clear();
}

std::wstring SourceCitation::GetDataDateText() const {
    return DateManagement::TextOf(m_pDataDate);
}

} // namespace GEDCOMParser
