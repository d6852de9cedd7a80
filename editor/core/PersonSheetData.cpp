/*
 * Runs the person editor's sheet: it turns a page request into page objects, opens one edit of the
 * person and carries the pages' work into the family or drops it. Pages write into the edit's
 * working copies and raise the sheet's changed flag; Apply saves the created pages in order and
 * then merges the edit once. The journal covers what went past the edit into shared collections,
 * so it is restarted on Open and after each merge and is played back on Close. Open has to come
 * first for working copies to exist; without an edit the accessors fall back to the family's own
 * records.
 */
#include "editor/core/PersonSheetData.h"

#include "editor/core/BirthPageData.h"
#include "editor/core/ContactsPageData.h"
#include "editor/core/CoupleEventsPageData.h"
#include "editor/core/DeathPageData.h"
#include "editor/core/EducationPageData.h"
#include "editor/core/EventsPageData.h"
#include "editor/core/NamesPageData.h"
#include "editor/core/PartnersPageData.h"
#include "editor/core/PersonPageData.h"
#include "model/attachments/CMedia.h"
#include "model/attachments/MediaKinds.h"
#include "model/dates/CDate.h"
#include "model/events/CEventType.h"
#include "model/events/CEvents.h"
#include "model/family/CFamily.h"
#include "model/persons/CPerson.h"
#include "model/places/CAddress.h"
#include "platform/core/UserInterface.h"
#include "platform/loc/MessageBoxes.h"
#include "resources/texts/TextIds.h"
#include "session/family/CFamilyEdit.h"
#include "session/family/CFamilySession.h"

#include <algorithm>
#include <cwctype>

namespace {

constexpr int kPageCount = 8;

// Reads digits up to the first other character, so "12a" gives 12 and an empty or non-numeric text
// gives 0. Stopping once the value passes 1000000 keeps it at 10000009 at most, well inside an
// int.
int LeadingNumber(const std::wstring& text) {
    int value = 0;
    for (wchar_t c : text) {
        if (c < L'0' || c > L'9')
            break;
        value = value * 10 + (c - L'0');
        if (value > 1000000)
            break;
    }
    return value;
}

std::unique_ptr<CPersonPageData> MakePage(int code, CPersonSheetData& sheet) {
    switch (code) {
    case PERSON_PAGE_NAMES:
        return std::make_unique<CNamesPageData>(sheet);
    case PERSON_PAGE_BIRTH:
        return std::make_unique<CBirthPageData>(sheet);
    case PERSON_PAGE_OCCUPATION:
        return std::make_unique<CEducationPageData>(sheet);
    case PERSON_PAGE_EVENTS:
        return std::make_unique<CEventsPageData>(sheet);
    case PERSON_PAGE_CONTACTS:
        return std::make_unique<CContactsPageData>(sheet);
    case PERSON_PAGE_DEATH:
        return std::make_unique<CDeathPageData>(sheet);
    case PERSON_PAGE_PARTNERS:
        return std::make_unique<CPartnersPageData>(sheet);
    case PERSON_PAGE_COUPLE_EVENTS:
        return std::make_unique<CCoupleEventsPageData>(sheet);
    default:
        return nullptr;
    }
}

} // namespace

// The size check applies only to pieces that end in a semicolon. "0;99;2;99" gives 0, 2, 99: the
// first 99 is dropped and the last is kept. A trailing semicolon adds nothing, while an empty
// piece before one counts as page 0, so ";3" gives 0, 3.
std::vector<int> CPersonSheetData::ParsePageList(const std::wstring& list) {
    std::vector<int> codes;
    std::wstring rest = list;
    for (std::size_t at = rest.find(L';'); at != std::wstring::npos; at = rest.find(L';')) {
        const int code = LeadingNumber(rest.substr(0, at));
        if (code < kPageCount)
            codes.push_back(code);
        rest.erase(0, at + 1);
    }
    if (!rest.empty())
        codes.push_back(LeadingNumber(rest));
    return codes;
}

bool CPersonSheetData::IsPageAvailable(int code) {
    return code >= PERSON_PAGE_NAMES && code <= PERSON_PAGE_DEATH;
}

std::vector<int> CPersonSheetData::PagesOf(const PersonEditorRequest& request) {
    const std::vector<int> asked = request.pageList.empty() ? std::vector<int>{PERSON_EDITOR_ALL_PAGES}
                                                            : ParsePageList(request.pageList);
    std::vector<int> pages;
    // Keeps the first mention of each page, so order follows the request: "2;99" puts page 2 first
    // and then the other available pages in ascending order.
    auto add = [&pages](int code) {
        if (IsPageAvailable(code) && std::find(pages.begin(), pages.end(), code) == pages.end())
            pages.push_back(code);
    };
    for (int code : asked) {
        if (code == PERSON_EDITOR_ALL_PAGES)
            for (int all = 0; all < kPageCount; ++all)
                add(all);
        else if (code >= 0 && code < kPageCount)
            add(code);
    }
    return pages;
}

CPersonSheetData::CPersonSheetData(CFamilySession& session, CPerson& person,
                                   const PersonEditorRequest& request)
    : m_session(session), m_person(person), m_strCaption(request.caption), m_bNewPerson(request.newPerson) {
    // Codes for which MakePage returns null are skipped, so an index into m_pages need not equal
    // the page code; IndexOfCode translates between them.
    for (int code : PagesOf(request))
        if (auto page = MakePage(code, *this))
            m_pages.push_back(std::move(page));
    // The start page counts only for a sheet of all pages, as the callers ask for it.
    if (request.pageList.empty() && request.startPage != PERSON_EDITOR_ALL_PAGES)
        m_nStartPage = std::max(0, IndexOfCode(request.startPage));
}

CPersonSheetData::~CPersonSheetData() {
    // Close returns at once when no edit is open, so an earlier explicit Close does no harm.
    // Running it here lets the pages still get OnClose before m_pages is destroyed.
    Close();
}

CPerson& CPersonSheetData::GetPerson() const {
    return m_pEdit ? m_pEdit->GetPerson() : m_person;
}

CFamily* CPersonSheetData::GetFamily() const {
    return m_session.FamilyForEdit();
}

// The index is not checked; it must lie between 0 and GetPageCount() - 1.
int CPersonSheetData::GetPageCode(int index) const {
    return m_pages[static_cast<std::size_t>(index)]->GetCode();
}

int CPersonSheetData::IndexOfCode(int code) const {
    for (std::size_t i = 0; i < m_pages.size(); ++i)
        if (m_pages[i]->GetCode() == code)
            return static_cast<int>(i);
    return -1;
}

void CPersonSheetData::Open() {
    if (m_pEdit)
        return;
    // When the session gives no edit, the sheet stays unopened: GetPerson keeps returning the
    // family's person, and Close has nothing to do.
    m_pEdit = m_session.BeginEdit(m_person);
    if (!m_pEdit)
        return;
    if (CFamily* family = GetFamily())
        if (CMedia* picture = family->m_Multimedia.GetPersonActualMedia(m_person.m_nID, MEDIA_KIND_PICTURE))
            m_strPicturePath = picture->GetLink();
    if (CPersonNames* name = m_person.GetActualName())
        m_strPersonName = name->GetGivenNames() + L" " + name->GetSurname();
    m_strPersonCaption = m_person.GetCaption();
    TakeSnapshot();
}

void CPersonSheetData::Close() {
    if (!m_pEdit)
        return;
    // The order matters: pages undo their own work while the working copies still exist, then the
    // journal restores the shared records, and only then does the session end the edit.
    for (auto& page : m_pages)
        page->OnClose();
    RestoreSnapshot();
    m_pEdit = nullptr;
    m_session.EndEdit();
}

bool CPersonSheetData::Apply() {
    // The flag is lowered so that a change reported during this pass can be seen, and the old
    // value is kept because earlier edits must still lead to a merge even if no page reports
    // anything now.
    const bool remembered = m_bChangedData;
    m_bChangedData = false;
    for (std::size_t i = 0; i < m_pages.size(); ++i) {
        CPersonPageData& page = *m_pages[i];
        if (!page.IsCreated())
            continue;
        const bool applied = page.OnApply();
        m_bSwitchingPage = false;
        if (applied)
            continue;
        const int index = static_cast<int>(i);
        if (m_pHost) {
            // A host that activates another page makes the front page leave through OnKillActive;
            // the switching flag makes the base version agree at once instead of validating and
            // saving.
            if (m_pHost->GetActivePage() != index) {
                // The page in front is left without its own leave work.
                m_bSwitchingPage = true;
                m_pHost->ActivatePage(index);
                m_bSwitchingPage = false;
            }
            m_pHost->FocusControl(index, page.GetBadControl());
        }
        // Pages before the refusing one have already saved into the working collections, but
        // nothing is merged. Restoring the flag keeps their earlier changes due for the next
        // Apply.
        m_bChangedData = remembered;
        return false;
    }
    if (remembered || m_bChangedData) {
        // The edit writes into the family through the session, which marks it modified.
        if (m_pEdit)
            m_pEdit->Apply();
        // Pages hear of the merge only after it has happened, and OnApplied goes to every page,
        // including those never created.
        for (auto& page : m_pages)
            page->OnApplied();
        m_bChangedData = true;
        ++m_nApplies;
        // Starting the journal afresh makes the merged state the new baseline, so a later Close
        // puts back only what came after this Apply.
        TakeSnapshot();
    }
    return true;
}

bool CPersonSheetData::OK() {
    return Apply();
}

// Asks at most once, at the first created page whose OnCancel raises the lowered flag. Yes applies
// the whole sheet, not just that page; No lets the remaining pages still receive OnCancel. Nothing
// is put back here, since that is the work of Close.
bool CPersonSheetData::Cancel() {
    const bool remembered = m_bChangedData;
    m_bChangedData = false;
    bool asked = false;
    for (std::size_t i = 0; i < m_pages.size(); ++i) {
        CPersonPageData& page = *m_pages[i];
        if (!page.IsCreated())
            continue;
        page.OnCancel();
        if (asked || !m_bChangedData)
            continue;
        asked = true;
        const int answer = ShowMessageBoxById(MB_YESNO | MB_ICONQUESTION, TextId::SavePersonChanges);
        if (answer == IDYES) {
            m_bChangedData = remembered;
            if (!Apply()) {
                if (m_pHost)
                    m_pHost->FocusControl(static_cast<int>(i), page.GetBadControl());
                return false;
            }
        } else if (answer != IDNO) {
            // Any answer other than Yes or No counts as staying in the editor, so the flag gets
            // its old value back.
            m_bChangedData = remembered;
            return false;
        }
    }
    // This also lowers the flag after a Yes that merged; the apply count still shows that merge.
    m_bChangedData = false;
    return true;
}

bool CPersonSheetData::IsAnyPageModified() const {
    return std::any_of(m_pages.begin(), m_pages.end(),
                       [](const auto& page) { return page->IsCreated() && page->IsModified(); });
}

// Dates made in the edit are looked up first, because the family takes them only with Apply. For
// an existing date the edit's view wins over the stored record.
const CDate* CPersonSheetData::ReadDate(int id) const {
    CFamily* family = GetFamily();
    if (!family || id == 0)
        return nullptr;
    if (m_pEdit)
        if (IFamilyObject* made = m_pEdit->FindNewRecord(family->m_Dates, id))
            return static_cast<const CDate*>(made);
    const CDate* date = family->GetDateByID(id);
    return date && m_pEdit ? &m_pEdit->Read(*date) : date;
}

// Follows the same lookup order as ReadDate. Without an edit the result is the family's record
// itself, so a write to it takes effect immediately and no Cancel reverts it.
CDate* CPersonSheetData::StageDate(int id) {
    CFamily* family = GetFamily();
    if (!family || id == 0)
        return nullptr;
    if (m_pEdit)
        if (IFamilyObject* made = m_pEdit->FindNewRecord(family->m_Dates, id))
            return static_cast<CDate*>(made);
    CDate* date = family->GetDateByID(id);
    return date && m_pEdit ? &m_pEdit->Stage(*date) : date;
}

// Both branches need a family, as GetFamily() is used here without a null check.
CDate& CPersonSheetData::NewDate() {
    if (m_pEdit)
        return m_pEdit->NewRecord<CDate>(GetFamily()->m_Dates);
    // Without an edit (the sheet is not open) the date goes into the family at once.
    auto* date = new CDate(1);
    date->ForceState(STATE_NEW);
    GetFamily()->AddDate(date);
    return *date;
}

const CAddress& CPersonSheetData::ReadAddress(const CAddress& address) const {
    return m_pEdit ? m_pEdit->Read(address) : address;
}

CAddress& CPersonSheetData::StageAddress(CAddress& address) {
    return m_pEdit ? m_pEdit->Stage(address) : address;
}

void CPersonSheetData::RememberMade(IFamilyGroup* collection, IFamilyObject* record) {
    // Without an open edit nothing is journalled, because Close would return before restoring it.
    if (m_pEdit)
        m_journal.Made(collection, record);
}

CEventType* CPersonSheetData::AddEventType(int id, const std::wstring& name, const std::wstring& gedcomTag,
                                           int objectType) {
    CEventType* type = CEvents::AddEventType(id, name, gedcomTag, objectType);
    // The type goes into a program-wide list that the edit does not cover, hence the journal
    // entry. It uses the identifier of the returned type rather than the one passed in, and a null
    // result records nothing.
    if (type && m_pEdit)
        m_journal.MadeEventType(type->m_nID);
    return type;
}

// Forget comes first so that entries from before the edit or the last merge cannot be undone
// later; the counts and places are then taken from the family as it stands now.
void CPersonSheetData::TakeSnapshot() {
    m_journal.Forget();
    // The pages' events make their places' addresses, cities and countries and their dates in the
    // family's own collections as they are entered.
    if (CFamily* family = GetFamily()) {
        m_journal.KeepCount(&family->m_Addresses);
        m_journal.KeepCount(&family->m_Dates);
        m_journal.KeepPlaces(&family->m_Addresses);
    }
}

void CPersonSheetData::RestoreSnapshot() {
    // The person's own fields and names are the edit's working copy, which the family never saw;
    // what the pages wrote into the family's shared records (dates, addresses, event types) and
    // no Apply merged is put back.
    m_journal.Restore();
}
