/*
 * Gives each ordinance a date value of its own at construction, which callers fill through
 * GetDateValue and GetDateText turns into text.
 */
#include "gedcom/model/LdsIndividualOrdinance.h"

#include "gedcom/model/DateValue.h"
#include "gedcom/model/GEDCOMVisitor.h"

namespace GEDCOMParser {

LdsIndividualOrdinance::LdsIndividualOrdinance() : m_pDate(std::make_shared<DateManagement::DateValue>()) {}

void LdsIndividualOrdinance::Accept(GEDCOMVisitor* visitor) {
    if (visitor)
        visitor->VisitLdsIndividualOrdinance(this);
}

std::wstring LdsIndividualOrdinance::GetDateText() const {
    return DateManagement::TextOf(m_pDate);
}

} // namespace GEDCOMParser
