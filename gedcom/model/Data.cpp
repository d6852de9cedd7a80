/*
 * Gives the header's source data a date value from construction, so that a holder can fill in its
 * text later.
 */
#include "gedcom/model/Data.h"

#include "gedcom/model/DateValue.h"
#include "gedcom/model/GEDCOMVisitor.h"

namespace GEDCOMParser {

Data::Data() : m_pDate(std::make_shared<DateManagement::DateValue>()) {}
Data::~Data() = default;

void Data::Accept(GEDCOMVisitor* visitor) {
    if (visitor)
        visitor->VisitData(this);
}

std::wstring Data::GetDateText() const {
    return DateManagement::TextOf(m_pDate);
}

} // namespace GEDCOMParser
