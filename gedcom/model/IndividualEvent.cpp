/*
 * Hands an event to its visitor and turns its numeric type code into a readable name.
 */
#include "gedcom/model/IndividualEvent.h"

#include "gedcom/model/GEDCOMVisitor.h"

#include <array>

namespace GEDCOMParser {

IndividualEvent::IndividualEvent() = default;
IndividualEvent::~IndividualEvent() = default;

void IndividualEvent::Accept(GEDCOMVisitor* visitor) {
    if (visitor)
        visitor->VisitIndividualEvent(this);
}

std::wstring IndividualEvent::GetTypeName() const {
    static const std::array<const wchar_t*, 24> names = {
        L"None",         L"Birth",           L"Christening", L"Death",
        L"Burial",       L"Cremation",       L"Adoption",    L"Baptism",
        L"BAR_MITZVAH",  L"BAS_MITZVAH",     L"Blessing",    L"Adult Christening",
        L"Confirmation", L"First communion", L"Ordination",  L"Naturalization",
        L"Emigration",   L"Immigration",     L"Census",      L"Probate",
        L"Will",         L"Graduation",      L"Retirement",  L"Other event"};
    // The code is the index into the table: 1 gives "Birth" and 23 "Other event", while -1 or 24
    // gets the fallback. The test is made on the signed number, since a cast -1 would become a
    // huge index.
    if (m_nTypeCode < 0 || m_nTypeCode >= static_cast<int>(names.size()))
        return L"Unmanaged event";
    return names[static_cast<size_t>(m_nTypeCode)];
}

} // namespace GEDCOMParser
