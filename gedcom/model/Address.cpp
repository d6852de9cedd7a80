/*
 * Handles visitor dispatch and the appending of continued text for an address. A null visitor is
 * ignored.
 */
#include "gedcom/model/Address.h"

#include "gedcom/model/GEDCOMVisitor.h"
#include "gedcom/model/TextJoin.h"

namespace GEDCOMParser {

Address::Address() = default;
Address::~Address() = default;

void Address::Accept(GEDCOMVisitor* visitor) {
    if (visitor)
        visitor->VisitAddress(this);
}

void Address::AppendAddress(const std::wstring& text) {
    AppendJoined(m_strAddress, L' ', text);
}

void Address::AppendAddressLine(const std::wstring& text) {
    AppendJoined(m_strAddress, L'\n', text);
}

void Address::AppendPhone(const std::wstring& text) {
    // The phone is kept among the rare texts, so it is read, extended and stored again whole.
    SetPhone(GetPhone() + text);
}

} // namespace GEDCOMParser
