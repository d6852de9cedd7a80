/*
 * Stores the nine texts of a name as separately owned strings, null where there is none, and joins
 * them for display. FreeStrings releases all nine, both for Clear and for the destructor. The
 * joining methods leave the name unchanged: AppendFullName does the work for GetFullName, and
 * GetNameParts hands out the results of the two part getters. A text added to the class has to be
 * listed in CopyFrom, FreeStrings and HasAnyText.
 */
#include "model/persons/CPersonNames.h"

#include "model/base/CIdentifierCounter.h"
#include "platform/text/TextFields.h"

namespace {
CIdentifierCounter g_nameIDs;

// Null and a zero-length text both count as missing; a text of blanks counts as present.
bool IsEmpty(const wchar_t* text) {
    return !text || !*text;
}
} // namespace

void ResetNameIDs() {
    g_nameIDs.Reset();
}

CPersonNames::CPersonNames(int takeNewID) {
    if (takeNewID)
        m_nID = g_nameIDs.Draw();
    CPersonNames::Clear();
    // Clear ends by marking the record changed, so this must come after it, or a fresh name would
    // start out as changed.
    ForceState(STATE_UNCHANGED);
}

CPersonNames::~CPersonNames() {
    CPersonNames::FreeStrings();
}

// The identifier is kept, which lets the constructor draw it before calling this.
void CPersonNames::Clear() {
    m_nNameTypeID = 0;
    FreeStrings();
    m_dtChange = CChangeDate();
    m_nValidFromID = 0;
    m_nValidToID = 0;
    m_bActual = 0;
    ForceState(STATE_CHANGED);
}

void CPersonNames::SetID(int id) {
    m_nID = g_nameIDs.Assign(id);
}

void CPersonNames::CopyFrom(const IFamilyObject* other) {
    const auto* name = static_cast<const CPersonNames*>(other);
    if (!name || name == this)
        return;
    m_nID = name->m_nID;
    m_nIndividualID = name->m_nIndividualID;
    m_nNameTypeID = name->m_nNameTypeID;
    // The two names free their texts independently, so neither may hold the other's pointers.
    CopyStringField(name->m_pszGivenNames, &m_pszGivenNames);
    CopyStringField(name->m_pszPrefix, &m_pszPrefix);
    CopyStringField(name->m_pszSurname, &m_pszSurname);
    CopyStringField(name->m_pszSurnamePrefix, &m_pszSurnamePrefix);
    CopyStringField(name->m_pszSuffix, &m_pszSuffix);
    CopyStringField(name->m_pszOtherNames, &m_pszOtherNames);
    CopyStringField(name->m_pszNickname, &m_pszNickname);
    CopyStringField(name->m_pszAlias, &m_pszAlias);
    CopyStringField(name->m_pszFatherName, &m_pszFatherName);
    m_nValidFromID = name->m_nValidFromID;
    m_nValidToID = name->m_nValidToID;
    m_bActual = name->m_bActual;
    m_dtChange = name->m_dtChange;
    SetState(name->GetState());
}

void CPersonNames::FreeStrings() {
    FreeStringField(&m_pszGivenNames);
    FreeStringField(&m_pszPrefix);
    FreeStringField(&m_pszSurname);
    FreeStringField(&m_pszSurnamePrefix);
    FreeStringField(&m_pszSuffix);
    FreeStringField(&m_pszOtherNames);
    FreeStringField(&m_pszNickname);
    FreeStringField(&m_pszAlias);
    FreeStringField(&m_pszFatherName);
}

void CPersonNames::SetGivenNames(const std::wstring& text) {
    SetStringField(text, &m_pszGivenNames);
}
void CPersonNames::SetPrefix(const std::wstring& text) {
    SetStringField(text, &m_pszPrefix);
}
void CPersonNames::SetSurname(const std::wstring& text) {
    SetStringField(text, &m_pszSurname);
}
void CPersonNames::SetSurnamePrefix(const std::wstring& text) {
    SetStringField(text, &m_pszSurnamePrefix);
}
void CPersonNames::SetSuffix(const std::wstring& text) {
    SetStringField(text, &m_pszSuffix);
}
void CPersonNames::SetOtherNames(const std::wstring& text) {
    SetStringField(text, &m_pszOtherNames);
}
void CPersonNames::SetNickname(const std::wstring& text) {
    SetStringField(text, &m_pszNickname);
}
void CPersonNames::SetAlias(const std::wstring& text) {
    SetStringField(text, &m_pszAlias);
}
void CPersonNames::SetFatherName(const std::wstring& text) {
    SetStringField(text, &m_pszFatherName);
}

std::wstring CPersonNames::GetFullName() const {
    std::wstring text;
    AppendFullName(text);
    return text;
}

void CPersonNames::AppendFullName(std::wstring& out) const {
    // Each part is added where it stands: no text is made for a part.
    const auto add = [&out](const wchar_t* part) {
        // Appending a null pointer to a std::wstring is undefined, and the given names and surname
        // arrive here unchecked.
        if (part)
            out += part;
    };
    if (!IsEmpty(m_pszPrefix)) {
        add(m_pszPrefix);
        out += L' ';
    }
    add(m_pszGivenNames);
    // This blank stands even without given names: the surname "Berg" alone gives " Berg", and the
    // given name "Anna" alone gives "Anna ". With "Dr.", "Anna", "von" and "Berg" the result is
    // "Dr. Anna von Berg".
    out += L' ';
    if (!IsEmpty(m_pszSurnamePrefix)) {
        add(m_pszSurnamePrefix);
        out += L' ';
    }
    add(m_pszSurname);
    if (!IsEmpty(m_pszSuffix)) {
        out += L' ';
        add(m_pszSuffix);
    }
}

std::wstring CPersonNames::GetGivenNamesPart() const {
    if (IsEmpty(m_pszPrefix))
        return GetGivenNames();
    return GetPrefix() + L' ' + GetGivenNames();
}

std::wstring CPersonNames::GetSurnamePart() const {
    std::wstring text;
    // The blanks belong to the surname prefix and the suffix: "von", "Berg" and "Jr." give "von
    // Berg Jr.", while "Berg" alone stays "Berg".
    if (!IsEmpty(m_pszSurnamePrefix))
        text = GetSurnamePrefix() + L' ';
    text += GetSurname();
    if (!IsEmpty(m_pszSuffix))
        text += L' ' + GetSuffix();
    return text;
}

void CPersonNames::GetNameParts(wchar_t** givenNamesPart, wchar_t** surnamePart) const {
    // A null argument skips the building of that part, so a caller who needs one part pays only
    // for that one.
    if (givenNamesPart)
        SetStringField(GetGivenNamesPart(), givenNamesPart);
    if (surnamePart)
        SetStringField(GetSurnamePart(), surnamePart);
}

bool CPersonNames::HasAnyText() const {
    for (const wchar_t* text : {m_pszGivenNames, m_pszPrefix, m_pszSurname, m_pszSurnamePrefix, m_pszSuffix,
                                m_pszOtherNames, m_pszNickname, m_pszAlias, m_pszFatherName})
        if (!IsEmpty(text))
            return true;
    return false;
}
