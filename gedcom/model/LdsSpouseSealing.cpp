/*
 * Makes the sealing's date value at construction, so that GetDateText and GetDateValue have an
 * object to work on from the start.
 */
#include "gedcom/model/LdsSpouseSealing.h"

#include "gedcom/model/DateValue.h"
#include "gedcom/model/GEDCOMVisitor.h"

namespace GEDCOMParser {

LdsSpouseSealing::LdsSpouseSealing() : m_pDate(std::make_shared<DateManagement::DateValue>()) {}

void LdsSpouseSealing::Accept(GEDCOMVisitor* visitor) {
    if (visitor)
        visitor->VisitLdsSpouseSealing(this);
}

std::wstring LdsSpouseSealing::GetDateText() const {
    return DateManagement::TextOf(m_pDate);
}

} // namespace GEDCOMParser
