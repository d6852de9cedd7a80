/*
 * Runs two lists of personal events, education and occupation, with one group class whose
 * differences lie in a table of types, message texts and controls. A group collects its events by
 * type, shows them in cells, and checks and writes the entry, with the description kept as an
 * attribute of the event. Its date check reaches through the page for the birth and death types.
 * AskPendingEntries settles the unsaved entries of both groups with a single question.
 */
#include "editor/core/EducationPageData.h"

#include "editor/core/EventGroupData.h"
#include "editor/core/PersonSheetData.h"
#include "model/dates/DateChecks.h"
#include "model/events/CEventF.h"
#include "model/events/CEvents.h"
#include "model/events/EventTypes.h"
#include "model/persons/CPerson.h"
#include "platform/core/UserInterface.h"
#include "platform/loc/MessageBoxes.h"
#include "platform/text/TextHelpers.h"
#include "resources/texts/TextIds.h"
#include "session/family/IPersonEditor.h"
#include "editor/core/PageAttributes.h"

namespace {


// What differs between the two groups.
struct GroupTexts {
    const wchar_t* tag;
    // Used when the search by tag finds no event type.
    int fallbackType;
    int fillDescription;
    // Message for a date refused against the birth; the next field serves the same purpose for the
    // death.
    int birthNotBefore;
    int deathNotAfter;
    int askSave;
    int deleteQuestion;
    int descriptionControl;
    int dateControl;
    int timeControl;
};

// The group number given to CGroup is the index into this table, so the order of the rows decides
// which type, messages and controls a group gets.
constexpr GroupTexts kGroups[2] = {
    {L"EDUC", 51, 1622, 1623, 1642, 1532, 1427, CEducationPageData::CTRL_EDUCATION_DESCRIPTION,
     CEducationPageData::CTRL_EDUCATION_DATE, CEducationPageData::CTRL_EDUCATION_TIME},
    {L"OCCU", 52, 1624, 1625, 1643, 1533, 1428, CEducationPageData::CTRL_OCCUPATION_DESCRIPTION,
     CEducationPageData::CTRL_OCCUPATION_DATE, CEducationPageData::CTRL_OCCUPATION_TIME},
};

} // namespace

// Without a line break find_first_of gives npos, and substr then returns the whole text.
// \"Carpenter\\r\\nown workshop\" becomes \"Carpenter\".
std::wstring FirstLineOf(const std::wstring& text) {
    return text.substr(0, text.find_first_of(L"\r\n"));
}

// --- One group ---------------------------------------------------------------------------------

CEducationPageData::CGroup::CGroup(CEducationPageData& page, int group)
    : CEventListData(page.Sheet(), kGroups[group].askSave, kGroups[group].deleteQuestion), m_page(page),
      m_nGroup(group) {
    m_nTypeID = FindEventTypeByTag(kGroups[group].tag, OBJECT_PERSON);
    if (!m_nTypeID)
        m_nTypeID = kGroups[group].fallbackType;
}

void CEducationPageData::CGroup::Collect(std::vector<CEventF*>& out) {
    if (auto* events = static_cast<CEvents*>(Person().m_pEvents))
        events->CollectByTypeAndObject(m_nTypeID, OBJECT_PERSON, Person().m_nID, out);
}

std::wstring CEducationPageData::CGroup::CellText(int row, int column) const {
    CEventF* event = GetRowEvent(row);
    if (!event)
        return std::wstring();
    switch (column) {
    case COL_NUMBER:
        return std::to_wstring(GetRowNumber(row));
    case COL_DESCRIPTION:
        // Trimmed before the cut, since a description that began with a line break would otherwise
        // have an empty first line.
        return FirstLineOf(TrimmedText(AttributeText(*event, kAttributeDescription)));
    case COL_PLACE:
        return TrimmedText(EventPlace(*event));
    default:
        return TrimmedText(EventDate(*event));
    }
}

bool CEducationPageData::CGroup::IsEntryEmpty() const {
    return TrimmedText(m_strDescription).empty() && TrimmedText(m_strDate).empty() &&
           TrimmedText(m_strPlace).empty() && m_strTime == kNoTime;
}

void CEducationPageData::CGroup::LoadEntry(CEventF* event) {
    LoadCommon(event);
    m_strDescription = event ? AttributeText(*event, kAttributeDescription) : std::wstring();
}

void CEducationPageData::CGroup::OnDescriptionEdited() {
    // Done before OnEdited, so that the change is announced with the description already in its
    // final form.
    StripLeadingNewlines(m_strDescription);
    OnEdited();
}

// Returns this group's own date control on refusal and 0 otherwise; an empty date passes. The
// braces list the comparison results that refuse, and they are wider than a plain order test: a
// date equal to the birth or death is refused, and so are the results DATE_CMP_DIFFERENT and
// DATE_CMP_INVALID.
int CEducationPageData::CGroup::CheckDate(const std::wstring& text, bool report) const {
    const GroupTexts& texts = kGroups[m_nGroup];
    const std::wstring date = TrimmedText(text);
    // The entry lies after the birth and before the death; on the day itself it does not.
    if (!date.empty() &&
        (IsRefusedPhrase(date, TextId::DateNotCorrect, report) ||
         IsRefusedOrder(date, PersonEventDate(m_page.m_nBirthType),
                        {DATE_CMP_EQUAL, DATE_CMP_EARLIER, DATE_CMP_DIFFERENT, DATE_CMP_INVALID},
                        texts.birthNotBefore, report) ||
         IsRefusedOrder(date, PersonEventDate(m_page.m_nDeathType),
                        {DATE_CMP_EQUAL, DATE_CMP_LATER, DATE_CMP_DIFFERENT, DATE_CMP_INVALID},
                        texts.deathNotAfter, report)))
        return texts.dateControl;
    return 0;
}

// Only the description is required; date and place may both stay empty. The fields are trimmed in
// place, even when nothing is to be reported.
int CEducationPageData::CGroup::CheckEntry(bool report) {
    const GroupTexts& texts = kGroups[m_nGroup];
    m_strDescription = TrimmedText(m_strDescription);
    m_strDate = TrimmedText(m_strDate);
    m_strPlace = TrimmedText(m_strPlace);
    if (m_strDescription.empty()) {
        if (report)
            ShowMessageBoxById(MB_ICONEXCLAMATION, texts.fillDescription);
        return texts.descriptionControl;
    }
    if (const int bad = CheckDate(m_strDate, report))
        return bad;
    return CheckTime(report, texts.timeControl);
}

CEventF* CEducationPageData::CGroup::CreateEvent() {
    return Person().AddEvent(m_nTypeID, m_strDate, m_strPlace);
}

void CEducationPageData::CGroup::WriteEntry(CEventF& event, bool created) {
    WriteCommon(event, created);
    WriteAttribute(event, kAttributeDescription, m_strDescription);
}

// --- The page ----------------------------------------------------------------------------------

CEducationPageData::CEducationPageData(CPersonSheetData& sheet)
    : CListPageData(sheet), m_education(*this, EDUCATION), m_occupation(*this, OCCUPATION) {
    m_nBirthType = FindEventTypeByTag(L"BIRT", OBJECT_PERSON);
    m_nDeathType = FindEventTypeByTag(L"DEAT", OBJECT_PERSON);
    AddList(m_education);
    AddList(m_occupation);
}

int CEducationPageData::GetCode() const {
    return PERSON_PAGE_OCCUPATION;
}

bool CEducationPageData::AskPendingEntries() {
    // An entry counts here only if it is both unsaved and filled. One with nothing in it raises no
    // question and does not hold the user back.
    const bool education = m_education.IsPending() && !m_education.IsEntryEmpty();
    const bool occupation = m_occupation.IsPending() && !m_occupation.IsEntryEmpty();
    if (education || occupation) {
        if (ShowMessageBoxById(MB_YESNO | MB_ICONQUESTION, TextId::SavePendingChanges) == IDYES) {
            // Education is stored first. If occupation then refuses, the result is false although
            // education has already been committed, so a false result does not mean that nothing
            // was stored.
            if (education && !m_education.Commit())
                return false;
            if (occupation && !m_occupation.Commit())
                return false;
        } else {
            // No drops both entries: they show their rows again.
            m_education.Fill();
            m_occupation.Fill();
        }
    }
    return true;
}
