/*
 * Composes a name's two full texts from its parts and collects its object references in a list
 * made at the first addition.
 */
#include "gedcom/model/PersonalName.h"

#include "gedcom/model/GEDCOMVisitor.h"

namespace GEDCOMParser {

PersonalName::PersonalName() = default;

ConstTextListPtr PersonalName::GetObjectReferences() const {
    return m_pObjectReferences ? m_pObjectReferences : SharedEmpty<TextList>();
}

void PersonalName::Accept(GEDCOMVisitor* visitor) {
    if (visitor)
        visitor->VisitPersonalName(this);
}

// Set the parts first, since both texts are overwritten. "Anna", "Berg" and suffix "Jr." give
// "Anna /Berg/ Jr." and "Anna Berg"; with no parts the results are " //" and " ", not empty.
void PersonalName::BuildNameValue() {
    const std::wstring given = m_strGivenNames;
    const std::wstring surname = m_strSurname;
    std::wstring value = given + L" /" + surname + L"/";
    // The suffix stands after the surname, as GEDCOM writes a name.
    if (const std::wstring suffix = GetSuffix(); !suffix.empty())
        value += L" " + suffix;
    m_strNameValue = value;
    m_strFullName = given + L" " + surname;
}

void PersonalName::AddObjectReference(CompactText text) {
    if (!m_pObjectReferences)
        m_pObjectReferences = std::make_shared<TextList>();
    m_pObjectReferences->push_back(text.Get());
}

} // namespace GEDCOMParser
