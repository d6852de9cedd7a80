/*
 * Passes the header to a visitor, turns date text into a date value, and extends the note with the
 * separator each append calls for.
 */
#include "gedcom/model/Header.h"

#include "gedcom/model/Data.h"
#include "gedcom/model/DateValue.h"
#include "gedcom/model/GEDCOMVisitor.h"
#include "gedcom/model/TextJoin.h"

namespace GEDCOMParser {

Header::Header() = default;
Header::~Header() = default;

void Header::Accept(GEDCOMVisitor* visitor) {
    if (visitor)
        visitor->VisitHeader(this);
}

std::wstring Header::GetDateText() const {
    return DateManagement::TextOf(m_pDate);
}

void Header::SetDate(const std::wstring& text) {
    // A holder obtained earlier from GetDateValue keeps the previous date, since the value is
    // replaced and not changed.
    m_pDate = std::make_shared<DateManagement::DateValue>(text);
}

void Header::AppendNote(const std::wstring& text) {
    AppendJoined(m_strNote, L' ', text);
}

void Header::AppendNoteLine(const std::wstring& text) {
    AppendJoined(m_strNote, L'\n', text);
}

} // namespace GEDCOMParser
