/*
 * Holds a date that is made on demand and replaced as a whole.
 */
#include "gedcom/model/ChangeDate.h"

#include "gedcom/model/DateValue.h"
#include "gedcom/model/GEDCOMVisitor.h"

namespace GEDCOMParser {

ChangeDate::ChangeDate() = default;

std::shared_ptr<DateManagement::DateValue> ChangeDate::GetDateValue() const {
    if (!m_pDate)
        m_pDate = std::make_shared<DateManagement::DateValue>();
    // The caller shares this value until SetDate replaces it; a pointer taken earlier then keeps
    // the old date.
    return m_pDate;
}

void ChangeDate::Accept(GEDCOMVisitor* visitor) {
    if (visitor)
        visitor->VisitChangeDate(this);
}

std::wstring ChangeDate::GetDateText() const {
    return DateManagement::TextOf(m_pDate);
}

void ChangeDate::SetDate(CompactText text) {
    m_pDate = std::make_shared<DateManagement::DateValue>(std::move(text));
}

} // namespace GEDCOMParser
