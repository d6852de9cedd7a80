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

void PersonalName::BuildNameValue() {
    m_strNameValue = m_strGivenNames + L" /" + m_strSurname + L"/";
    // The suffix stands after the surname, as GEDCOM writes a name.
    if (const std::wstring suffix = GetSuffix(); !suffix.empty())
        m_strNameValue += L" " + suffix;
    m_strFullName = m_strGivenNames + L" " + m_strSurname;
}

void PersonalName::AddObjectReference(const std::wstring& text) {
    if (!m_pObjectReferences)
        m_pObjectReferences = std::make_shared<TextList>();
    m_pObjectReferences->push_back(text);
}

} // namespace GEDCOMParser
