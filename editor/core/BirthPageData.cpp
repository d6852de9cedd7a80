#include "editor/core/BirthPageData.h"

#include "app/session/IPersonEditor.h"
#include "app/session/SessionHelpers.h"
#include "editor/core/PersonSheetData.h"
#include "model/attributes/CAttribute.h"
#include "model/attributes/CAttributeValue.h"
#include "model/attributes/CAttributes.h"
#include "model/checks/CDateCheck.h"
#include "model/checks/FamilyRecords.h"
#include "model/dates/DateChecks.h"
#include "model/events/CEventF.h"
#include "model/family/CFamily.h"
#include "model/persons/CPerson.h"
#include "platform/core/UserInterface.h"
#include "platform/loc/Localization.h"
#include "platform/loc/MessageBoxes.h"

#include <cwctype>

namespace {

constexpr int kAttributeKindOfBirth = 1;
constexpr int kTextEventDateNotCorrect = 1586;
constexpr int kTextBaptismBeforeBirth = 1589;
constexpr int kTextFatherAge = 1076;
constexpr int kTextMotherAge = 1077;

bool SameNoCase(const std::wstring& a, const std::wstring& b) {
    return !DiffersIgnoringCase(a, b);
}

} // namespace

CBirthPageData::CBirthPageData(CPersonSheetData& sheet) : CPersonPageData(sheet) {}

int CBirthPageData::GetCode() const {
    return PERSON_PAGE_BIRTH;
}

void CBirthPageData::Load() {
    CPerson& person = Person();
    m_birth.Load(person, Family());
    m_baptism.Load(person, Family());
    m_kinds.clear();
    m_kinds.emplace_back(0, std::wstring());
    m_nKindValue = 0;
    m_strKind.clear();
    auto* attributes = static_cast<CAttributes*>(person.m_pAttributes);
    if (!attributes)
        return;
    // The list carries the value identifiers, so that gaps among them do not shift the kinds.
    CAttributes::ValueList values;
    attributes->GetValuesForType(kAttributeKindOfBirth, values);
    for (CAttributeValue* value : values)
        if (value)
            m_kinds.emplace_back(value->m_nID, attributes->GetValueText(kAttributeKindOfBirth, value->m_nID));
    if (CAttribute* kind = attributes->FindAttribute(kAttributeKindOfBirth, OBJECT_PERSON, person.m_nID)) {
        m_nKindValue = kind->m_nValueID;
        m_strKind = attributes->GetAttributeText(kind);
    }
}

void CBirthPageData::ChooseKind(int valueID) {
    if (valueID == m_nKindValue && valueID != 0)
        return;
    for (const auto& [id, text] : m_kinds)
        if (id == valueID) {
            m_nKindValue = id;
            m_strKind = text;
            MarkChanged();
            return;
        }
}

void CBirthPageData::TypeKind(const std::wstring& text) {
    m_strKind = text;
    m_nKindValue = 0;
    for (const auto& [id, kind] : m_kinds)
        if (id != 0 && SameNoCase(kind, text))
            m_nKindValue = id;
    MarkChanged();
}

void CBirthPageData::SaveKind() {
    CPerson& person = Person();
    auto* attributes = static_cast<CAttributes*>(person.m_pAttributes);
    if (!attributes)
        return;
    const std::wstring text = TrimmedText(m_strKind);
    CAttribute* kind = attributes->FindAttribute(kAttributeKindOfBirth, OBJECT_PERSON, person.m_nID);
    if (kind) {
        const std::wstring stored = attributes->GetAttributeText(kind);
        if (!stored.empty() && SameNoCase(stored, text) && kind->m_nValueID == m_nKindValue)
            return;
        if (text.empty() && m_nKindValue == 0) {
            kind->SetState(STATE_DELETED);
            return;
        }
        kind->m_nValueID = m_nKindValue;
        kind->SetUserText(m_nKindValue ? std::wstring_view() : std::wstring_view(text));
        kind->SetState(STATE_CHANGED);
    } else if (m_nKindValue) {
        CAttributes::AddAttributeWithValue(attributes, kAttributeKindOfBirth, m_nKindValue, OBJECT_PERSON,
                                           person.m_nID, 0);
    } else if (!text.empty()) {
        CAttribute* added = CAttributes::AddAttribute(attributes, kAttributeKindOfBirth, text, OBJECT_PERSON,
                                                      person.m_nID, 0);
        // A typed kind is the user's text, also when it reads like a listed one.
        if (added && added->m_nValueID) {
            added->m_nValueID = 0;
            added->SetUserText(text);
        }
    }
}

std::wstring CBirthPageData::ParentAgeText(int side, int textID) const {
    std::wstring age = L"??";
    const std::wstring birth = TrimmedText(m_birth.m_strDate);
    CFamily* family = Family();
    if (family && !birth.empty() && IsValidDatePhrase(birth.c_str()))
        if (CPerson* parent = family->GetParent(&Person(), side))
            if (CEventF* parentBirth = family->GetPersonEvent(m_birth.GetTypeID(), parent->m_nID))
                if (!parentBirth->GetDateText().empty())
                    if (auto years = YearsBetweenPhrases(parentBirth->GetDateText(), birth))
                        age = std::to_wstring(*years);
    return session::FormatWithTexts(LoadLocalizedFormat(textID), {age});
}

std::wstring CBirthPageData::GetFatherAgeText() const {
    return ParentAgeText(1, kTextFatherAge);
}

std::wstring CBirthPageData::GetMotherAgeText() const {
    return ParentAgeText(0, kTextMotherAge);
}

int CBirthPageData::CheckBirthGroup(const std::wstring& text, bool report) {
    CEventGroupData check = m_birth;
    check.m_strDate = TrimmedText(text);
    if (check.CheckDate(report, kTextEventDateNotCorrect))
        return CTRL_BIRTH_DATE;
    CFamily* family = Family();
    if (!check.m_strDate.empty() && family) {
        const FamilyRecords records{family, &family->m_Events, &family->m_Dates, &family->m_Addresses,
                                    &family->m_Witnesses};
        CDateCheck dates(records);
        std::wstring conflict = dates.VerifyBirthAgainstParent(&Person(), check.m_strDate, 1);
        if (conflict.empty())
            conflict = dates.VerifyBirthAgainstParent(&Person(), check.m_strDate, 0);
        if (!conflict.empty()) {
            if (report)
                ShowMessageBox(MB_ICONEXCLAMATION, conflict);
            return CTRL_BIRTH_DATE;
        }
    }
    return check.CheckTime(report) ? CTRL_BIRTH_TIME : 0;
}

int CBirthPageData::CheckDateOfBaptism(const std::wstring& text, bool report) {
    const std::wstring date = TrimmedText(text);
    if (date.empty())
        return 0;
    if (!IsValidDatePhrase(date.c_str())) {
        if (report)
            ShowMessageBoxById(MB_ICONEXCLAMATION, kTextEventDateNotCorrect);
        return CTRL_BAPTISM_DATE;
    }
    const std::wstring birth = TrimmedText(m_birth.m_strDate);
    if (!birth.empty() && CompareDatePhrases(date, birth) == DATE_CMP_EARLIER) {
        if (report)
            Message(MB_ICONEXCLAMATION, kTextBaptismBeforeBirth, date, birth);
        return CTRL_BAPTISM_DATE;
    }
    return 0;
}

int CBirthPageData::CheckBaptismGroup(bool report) {
    if (TrimmedText(m_baptism.m_strDate).empty() && TrimmedText(m_baptism.m_strPlace).empty() &&
        m_baptism.m_strTime == L"00:00")
        return 0;
    if (const int bad = CheckDateOfBaptism(m_baptism.m_strDate, report))
        return bad;
    return m_baptism.CheckTime(report) ? CTRL_BAPTISM_TIME : 0;
}

int CBirthPageData::Validate(bool report) {
    if (const int bad = CheckBirthGroup(m_birth.m_strDate, report))
        return bad;
    return CheckBaptismGroup(report);
}

bool CBirthPageData::Save() {
    CPerson& person = Person();
    if (!m_birth.Save(person, Family(), &Sheet()) || !m_baptism.Save(person, Family(), &Sheet()))
        return false;
    SaveKind();
    m_bChanged = false;
    SetModified(false);
    Sheet().SetChangedData(true);
    return true;
}

void CBirthPageData::OnSetActive() {
    CPerson& person = Person();
    bool changed = m_birth.TakeOver(person, Family());
    changed = m_baptism.TakeOver(person, Family()) || changed;
    if (changed) {
        m_bChanged = true;
        SetModified(true);
    }
}

bool CBirthPageData::TakeBirthDate(const std::wstring& phrase) {
    if (SameNoCase(phrase, m_birth.m_strDate))
        return false;
    if (!phrase.empty())
        if (const int bad = CheckBirthGroup(phrase, true)) {
            SetBadControl(bad);
            return false;
        }
    m_birth.m_strDate = phrase;
    MarkChanged();
    m_birth.EnsureEvent(Person());
    return true;
}

bool CBirthPageData::TakeBaptismDate(const std::wstring& phrase) {
    if (SameNoCase(phrase, m_baptism.m_strDate))
        return false;
    if (!phrase.empty())
        if (const int bad = CheckDateOfBaptism(phrase, true)) {
            SetBadControl(bad);
            return false;
        }
    m_baptism.m_strDate = phrase;
    MarkChanged();
    m_baptism.EnsureEvent(Person());
    return true;
}

void CBirthPageData::OnBirthEdited() {
    MarkChanged();
    m_birth.EnsureEvent(Person());
}

void CBirthPageData::OnBaptismEdited() {
    MarkChanged();
    m_baptism.EnsureEvent(Person());
}
