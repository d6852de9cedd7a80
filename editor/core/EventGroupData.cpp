/*
 * Moves the date, time and place texts of one person's event between page fields and the event
 * record. Load and TakeOver fill the texts, EnsureEvent and MakeEvent create the event ahead of a
 * save, and Save writes the texts back. The time sits in the event's first date record, read
 * through the sheet with ReadDate and changed through StageDate. Date and place therefore go in
 * first, and the time follows once date1_id is set.
 */
#include "editor/core/EventGroupData.h"

#include "dialogs/core/attachments/AttachmentDialogRun.h"
#include "editor/core/PersonSheetData.h"
#include "model/attachments/CWitnesses.h"
#include "model/dates/CDate.h"
#include "model/dates/DateChecks.h"
#include "model/events/CEventF.h"
#include "model/events/CEvents.h"
#include "model/events/EventTypes.h"
#include "model/persons/CPerson.h"
#include "platform/core/UserInterface.h"
#include "platform/loc/MessageBoxes.h"
#include "resources/texts/TextIds.h"
#include "editor/core/PageAttributes.h"

#include <cwchar>
#include <cwctype>

namespace {


// The length test comes first, which also keeps b[i] in range. Blanks count: "1900" and "1900 "
// differ, while "Abt 1900" and "ABT 1900" are the same.
bool SameNoCase(const std::wstring& a, const std::wstring& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::towlower(a[i]) != std::towlower(b[i]))
            return false;
    return true;
}

} // namespace

// For "14:35" the colon is at 2: the first wcstol stops there and gives 14, the second starts
// behind it and gives 35. A text without a colon sets both numbers to 0, though the text itself is
// passed on as given.
void SetDateTime(CDate& date, const std::wstring& time) {
    date.SetTimeText(time);
    const std::size_t colon = time.find(L':');
    date.m_nHour = colon == std::wstring::npos ? 0 : static_cast<int>(std::wcstol(time.c_str(), nullptr, 10));
    date.m_nMinute = colon == std::wstring::npos
                         ? 0
                         : static_cast<int>(std::wcstol(time.c_str() + colon + 1, nullptr, 10));
}

bool DiffersIgnoringCase(const std::wstring& kept, const std::wstring& field) {
    return !SameNoCase(kept, field);
}

bool TakeCalendarDate(const std::wstring& phrase, std::wstring& date,
                      const std::function<int(const std::wstring&)>& check,
                      const std::function<void(int)>& refused, const std::function<void()>& taken) {
    if (!DiffersIgnoringCase(phrase, date))
        return false;
    // An empty phrase skips the check, so a date can be cleared.
    if (!phrase.empty())
        if (const int bad = check(phrase)) {
            refused(bad);
            return false;
        }
    date = phrase;
    taken();
    return true;
}

// For "  Rome " first is 2 and last is 5, so four characters are kept. A text of blanks only has
// no first and gives an empty string.
std::wstring TrimmedText(const std::wstring& text) {
    const std::size_t first = text.find_first_not_of(L" \t\r\n");
    if (first == std::wstring::npos)
        return std::wstring();
    const std::size_t last = text.find_last_not_of(L" \t\r\n");
    return text.substr(first, last - first + 1);
}

CEventGroupData::CEventGroupData(const std::wstring& tag)
    : m_nTypeID(FindEventTypeByTag(tag, OBJECT_PERSON)) {}

// Overwrites whatever was typed. m_pEvent has to be set before ReadTime, which starts from it.
void CEventGroupData::Load(CPerson& person, const CPersonSheetData& sheet) {
    m_pEvent = person.GetEvent(m_nTypeID);
    m_strDate = m_pEvent ? m_pEvent->GetDateText() : std::wstring();
    m_strPlace = m_pEvent ? m_pEvent->GetPlaceText() : std::wstring();
    ReadTime(sheet);
}

// When the person has no event of the type, pointer and texts stay, so typed text survives. A
// changed time is taken too but does not make the result true.
bool CEventGroupData::TakeOver(CPerson& person, const CPersonSheetData& sheet) {
    bool changed = false;
    if (CEventF* event = person.GetEvent(m_nTypeID)) {
        m_pEvent = event;
        if (!SameNoCase(event->GetDateText(), m_strDate)) {
            m_strDate = event->GetDateText();
            changed = true;
        }
        if (!SameNoCase(event->GetPlaceText(), m_strPlace)) {
            m_strPlace = event->GetPlaceText();
            changed = true;
        }
        ReadTime(sheet);
    }
    return changed;
}

bool CEventGroupData::EnsureEvent(CPerson& person) {
    if (m_pEvent)
        return true;
    const std::wstring date = TrimmedText(m_strDate);
    // An invalid date alone makes no event; a place is enough, even beside an invalid date.
    const bool validDate = !date.empty() && IsValidDatePhrase(date.c_str());
    if (!validDate && TrimmedText(m_strPlace).empty())
        return false;
    MakeEvent(person);
    return m_pEvent != nullptr;
}

// Unlike EnsureEvent it makes an event even with both fields blank, and an invalid date is left
// out instead of refused.
void CEventGroupData::MakeEvent(CPerson& person) {
    if (m_pEvent)
        return;
    const std::wstring date = TrimmedText(m_strDate);
    const bool validDate = !date.empty() && IsValidDatePhrase(date.c_str());
    // The place is left to the save: an address made now would hold what was typed so far.
    m_pEvent = person.SetEvent(m_nTypeID, validDate ? date : std::wstring(), std::wstring());
}

void CEventGroupData::ReadTime(const CPersonSheetData& sheet) {
    // The default stands unless the event, its first date, that record and a time text are all
    // there, so a null m_pEvent is allowed.
    m_strTime = kNoTime;
    if (m_pEvent && m_pEvent->date1_id)
        if (const CDate* date = sheet.ReadDate(m_pEvent->date1_id))
            if (!date->GetTimeText().empty())
                m_strTime = date->GetTimeText();
}

bool CEventGroupData::WriteTime(CPersonSheetData& sheet) {
    if (!m_pEvent || !m_pEvent->date1_id)
        return false;
    // Compared on the const record first: an unchanged time stages no working copy.
    const CDate* shown = sheet.ReadDate(m_pEvent->date1_id);
    if (!shown || shown->CompareTimeText(m_strTime) == 0)
        return false;
    if (CDate* date = sheet.StageDate(m_pEvent->date1_id)) {
        SetDateTime(*date, m_strTime);
        // A record that is still new keeps that state; STATE_CHANGED would overwrite it.
        if (date->GetState() != STATE_NEW)
            date->SetState(STATE_CHANGED);
    }
    return true;
}

// The fields themselves are trimmed, not copies of them. With no event and neither date nor place,
// nothing is made and the save still succeeds. A refusal returns before the time is written.
bool CEventGroupData::Save(CPerson& person, CPersonSheetData& sheet) {
    m_strDate = TrimmedText(m_strDate);
    m_strPlace = TrimmedText(m_strPlace);
    if (m_pEvent) {
        if (!CEvents::UpdateEvent(m_pEvent, m_strDate, m_strPlace, OBJECT_PERSON, person.m_nID))
            return false;
    } else if (!m_strDate.empty() || !m_strPlace.empty()) {
        m_pEvent = person.SetEvent(m_nTypeID, m_strDate, m_strPlace);
        if (!m_pEvent)
            return false;
    }
    // Comes last, as WriteTime needs the date1_id that belongs to the date just written.
    if (m_pEvent)
        WriteTime(sheet);
    return true;
}

int CEventGroupData::CheckDate(bool report, int dateTextID) const {
    const std::wstring date = TrimmedText(m_strDate);
    // An empty date passes, since a group may hold only a place.
    if (!date.empty() && !IsValidDatePhrase(date.c_str())) {
        if (report)
            ShowMessageBoxById(MB_ICONEXCLAMATION, dateTextID);
        return FIELD_DATE;
    }
    return FIELD_NONE;
}

int CEventGroupData::CheckTime(bool report) const {
    if (!IsValidTimeText(m_strTime)) {
        if (report)
            ShowMessageBoxById(MB_ICONEXCLAMATION, TextId::TimeNotCorrect);
        return FIELD_TIME;
    }
    // A time stands on the event's first date: without a date it would be dropped unseen.
    if (m_strTime != kNoTime && TrimmedText(m_strDate).empty()) {
        if (report)
            ShowMessageBoxById(MB_ICONEXCLAMATION, TextId::TimeWithoutDate);
        return FIELD_TIME;
    }
    return FIELD_NONE;
}

int CEventGroupData::CountNotes(CPerson& person) const {
    return m_pEvent && person.m_pNotes
               ? CountAttachmentsIn(*person.m_pNotes, EAttachmentKind::Notes, OBJECT_EVENT, m_pEvent->m_nID)
               : 0;
}

int CEventGroupData::CountSources(CPerson& person) const {
    return m_pEvent && person.m_pSources ? CountAttachmentsIn(*person.m_pSources, EAttachmentKind::Sources,
                                                              OBJECT_EVENT, m_pEvent->m_nID)
                                         : 0;
}

std::wstring CEventGroupData::SourcesTip(CPerson& person) const {
    // Unlike the counts, this still asks when the group has no event, with object id 0.
    return person.m_pSources ? SourcesTipIn(*person.m_pSources, OBJECT_EVENT, m_pEvent ? m_pEvent->m_nID : 0)
                             : std::wstring();
}

int CEventGroupData::CountMedia(CPerson& person) const {
    return m_pEvent && person.m_pMedia
               ? CountAttachmentsIn(*person.m_pMedia, EAttachmentKind::Media, OBJECT_EVENT, m_pEvent->m_nID)
               : 0;
}

int CEventGroupData::CountWitnesses(CPerson& person) const {
    if (!m_pEvent || !person.m_pWitnesses)
        return 0;
    IFamilyGroup::ObjectArray list;
    GetWitnessesOfObject(OBJECT_EVENT, m_pEvent->m_nID, *person.m_pWitnesses->GetArray(), list);
    return static_cast<int>(list.size());
}
