/*
 * Lets the user list, sort, add, change and delete the events of one couple of the edited person.
 * Load builds the choice lists, then FillCouples picks a couple, FillEvents collects its events
 * and LoadEvent copies one event into the entry fields. Edits change just those fields and clear
 * m_bStored through OnEntryEdited; CommitEntry later sends them to Add or Update, which validate,
 * write the event and let SaveEventDetails store its attributes. The chosen couple is shared with
 * the partners page through the sheet, so it is written there on selection and on leaving, and
 * read back on activation.
 */
#include "editor/core/CoupleEventsPageData.h"
#include "editor/core/EventListData.h"

#include "editor/core/PersonSheetData.h"
#include "model/attributes/CAttribute.h"
#include "model/attributes/CAttributeValue.h"
#include "model/attributes/CAttributes.h"
#include "model/dates/DateChecks.h"
#include "model/events/CEventF.h"
#include "model/events/CEventType.h"
#include "model/events/CEvents.h"
#include "model/events/EventTypes.h"
#include "model/family/CFamily.h"
#include "model/persons/CPerson.h"
#include "model/persons/CRelationship.h"
#include "platform/core/UserInterface.h"
#include "platform/loc/Localization.h"
#include "platform/loc/MessageBoxes.h"
#include "platform/text/Collation.h"
#include "resources/texts/TextIds.h"
#include "session/family/IPersonEditor.h"
#include "editor/core/PageAttributes.h"

#include <algorithm>
#include <unordered_map>

namespace {

// Serves both as the attribute type on an event and as the value type whose texts fill the
// contract list, so the two uses change together.
constexpr int kAttributeContract = 22;
constexpr int kAttributeCeremony = 23;
// The attribute of each spouse list and the attribute type whose values it offers.
constexpr int kSpouseAttributes[CCoupleEventsPageData::SPOUSE_LISTS] = {26, 24, 27, 25};
// Load fills m_spouseChoices[0] and m_spouseChoices[1] in this order.
constexpr int kSpouseValueTypes[2] = {21, 20};
// The four ceremony numbers are written into the attribute's m_nValueID and compared again by
// LoadEvent, so renumbering them would change the meaning of ceremonies already stored.
constexpr int kCeremonyCivil = 1;
constexpr int kCeremonyChurch = 2;
constexpr int kCeremonyBoth = 3;
constexpr int kCeremonyNone = 4;

// Without a line break the search gives npos and substr returns the whole text; "Paris\r\nnote"
// gives "Paris". It keeps a description of several lines to one line in the event list.
std::wstring FirstLine(const std::wstring& text) {
    return text.substr(0, text.find_first_of(L"\r\n"));
}

} // namespace

CCoupleEventsPageData::CCoupleEventsPageData(CPersonSheetData& sheet) : CCouplePageData(sheet) {}

int CCoupleEventsPageData::GetCode() const {
    return PERSON_PAGE_COUPLE_EVENTS;
}

// May return null, so callers test the result before using it.
CEvents* CCoupleEventsPageData::Events() const {
    return static_cast<CEvents*>(Person().m_pEvents);
}

// May return null like Events; SaveChoice and SaveText do not test it and rely on SaveEventDetails
// having done so.
CAttributes* CCoupleEventsPageData::Attributes() const {
    return static_cast<CAttributes*>(Person().m_pAttributes);
}

// Builds the choice lists before the couples, ending with the couple the sheet holds as selected.
// Each list begins with an entry of id 0 and empty text, which stands for "nothing chosen"; the
// types are sorted in a separate list first so that this entry stays on top.
void CCoupleEventsPageData::Load() {
    m_types.assign(1, {0, std::wstring()});
    // A view of the shared type list, sorted here: the list itself keeps its order.
    Choices types;
    for (IFamilyObject* record : EventTypeList()) {
        auto* type = static_cast<CEventType*>(record);
        // Offers live types for relationships that have a name; a type with an internal comment is
        // left out.
        if (type && type->IsLive() && type->referenced_object_type_id == OBJECT_RELATIONSHIP &&
            !type->GetName().empty() && type->comment_internal.empty())
            types.emplace_back(type->m_nID, type->GetName());
    }
    std::stable_sort(types.begin(), types.end(), [](const auto& a, const auto& b) {
        return CompareByAlphabet(LowerAll(a.second).c_str(), LowerAll(b.second).c_str()) < 0;
    });
    m_types.insert(m_types.end(), types.begin(), types.end());
    // Rebuilds a list from the values of one attribute type. Without attributes the list still has
    // its empty entry.
    auto fill = [this](Choices& list, int valueType) {
        list.assign(1, {0, std::wstring()});
        if (CAttributes* attributes = Attributes()) {
            CAttributes::ValueList values;
            attributes->GetValuesForType(valueType, values);
            for (CAttributeValue* value : values)
                if (value)
                    list.emplace_back(value->m_nID, attributes->GetValueText(valueType, value->m_nID));
        }
    };
    fill(m_contracts, kAttributeContract);
    fill(m_spouseChoices[0], kSpouseValueTypes[0]);
    fill(m_spouseChoices[1], kSpouseValueTypes[1]);
    FillCouples(Sheet().GetSelectedCouple());
}

// Chooses the couple in three steps: the row with the given partnership id, else the one
// CollectCouples reports through actual, else the first row. An id of 0 matches no row and so asks
// for the default. It ends in FillEvents, which replaces the entry fields, so edits worth keeping
// must be committed before.
void CCoupleEventsPageData::FillCouples(int partnershipID) {
    int actual = -1;
    m_couples = CollectCouples(Person(), Family(), actual);
    m_nCouple = actual;
    for (int row = 0; row < GetCoupleCount(); ++row)
        if (partnershipID > 0 && GetCouple(row).partnership->m_nID == partnershipID)
            m_nCouple = row;
    // Without a current or chosen couple the page would show no events at all until a click.
    if (m_nCouple < 0 && GetCoupleCount() > 0)
        m_nCouple = 0;
    FillEvents();
}

void CCoupleEventsPageData::OnSetActive() {
    // The partners page may have added, changed or removed couples, and chose one.
    const int chosen = Sheet().GetSelectedCouple();
    // The shown couple has to be read before FillCouples replaces m_couples. It is the fallback
    // for when the sheet holds no chosen couple.
    CRelationship* shown = GetCurrentPartnership();
    FillCouples(chosen > 0 ? chosen : shown ? shown->m_nID : 0);
}

// While the sheet is already switching pages, the page lets go at once, without a question and
// without the steps below. Otherwise a pending entry is offered for saving; if the user says yes
// and the commit fails, the page stays active so that the entry can be corrected.
bool CCoupleEventsPageData::OnKillActive() {
    if (Sheet().IsSwitchingPage())
        return true;
    if (IsPending()) {
        if (ShowMessageBoxById(MB_YESNO | MB_ICONQUESTION, TextId::SavePendingChanges) == IDYES &&
            !CommitEntry())
            return false;
        // Reached after a successful commit and also after a "no", which gives the edits up.
        m_bStored = true;
    }
    if (CRelationship* partnership = GetCurrentPartnership())
        Sheet().SetSelectedCouple(partnership->m_nID);
    return CPersonPageData::OnKillActive();
}

// Returns false when the user stays with the pending entry because it could not be saved, and the
// old couple then remains selected. A row outside the list selects no couple, which leaves the
// event list empty and the sheet's selection as it was.
bool CCoupleEventsPageData::SelectCouple(int row) {
    if (row == m_nCouple)
        return true;
    if (!AskSavePending(TextId::SavePendingEvent))
        return false;
    m_nCouple = row >= 0 && row < GetCoupleCount() ? row : -1;
    if (CRelationship* partnership = GetCurrentPartnership())
        Sheet().SetSelectedCouple(partnership->m_nID);
    FillEvents();
    return true;
}

void CCoupleEventsPageData::SortCouples(int column) {
    if (column < 0 || column >= COUPLE_COLUMNS)
        return;
    // A second click on the same column turns the direction round; another column starts in
    // forward order.
    m_bCoupleSortReverse = column == m_nCoupleSortColumn ? !m_bCoupleSortReverse : false;
    m_nCoupleSortColumn = column;
    // Sorting moves the rows, so the selected row number goes in and its replacement comes back.
    // The events on show need no reload.
    m_nCouple = SortCoupleRows(m_couples, Person(), Family(), column, m_bCoupleSortReverse, m_nCouple);
}

// Puts the entry into its starting state, which counts as stored. Both ceremony flags start as
// true; LoadEvent sets them anew just for a marriage, so an event of another type keeps both.
void CCoupleEventsPageData::ClearEntry() {
    m_nType = 0;
    m_strType.clear();
    m_entry = CEventGroupData(L"");
    m_strDescription.clear();
    m_strNotary.clear();
    m_nContract = 0;
    m_strContract.clear();
    std::fill(std::begin(m_spouse), std::end(m_spouse), 0);
    m_bCurrent = false;
    m_bCivil = true;
    m_bChurch = true;
    m_bStored = true;
}

// The entry is cleared before the early return, so that without a couple no values of the previous
// event remain on the page.
void CCoupleEventsPageData::FillEvents() {
    m_events.clear();
    m_nEvent = -1;
    ClearEntry();
    CRelationship* partnership = GetCurrentPartnership();
    CEvents* events = Events();
    if (!partnership || !events)
        return;
    events->CollectEventsOfObject(OBJECT_RELATIONSHIP, partnership->m_nID, m_events);
    // The loop runs to the end, so with several current events the last one is selected. With
    // none, m_nEvent stays -1 and LoadEvent leaves the entry empty.
    for (int row = 0; row < GetEventCount(); ++row)
        if (GetEvent(row)->m_bActual)
            m_nEvent = row;
    LoadEvent(m_nEvent);
}

// The row must be valid, since the event is used without a test. SortEvents takes its sort keys
// from here too, so a change to the shown text also changes the sort order.
std::wstring CCoupleEventsPageData::EventText(int row, int column) const {
    CEventF* event = GetEvent(row);
    switch (column) {
    case ECOL_NUMBER:
        return std::to_wstring(row + 1);
    case ECOL_TYPE:
        return Events() ? Events()->GetTypeName(event->event_type_id) : std::wstring();
    case ECOL_DATE:
        return TrimmedText(event->GetDateText());
    case ECOL_PLACE:
        return TrimmedText(event->GetPlaceText());
    default: {
        CAttributes* attributes = Attributes();
        return attributes ? FirstLine(attributes->GetAttributeText(
                                attributes->FindAttribute(kAttributeDescription, OBJECT_EVENT, event->m_nID)))
                          : std::wstring();
    }
    }
}

// Fills the entry from an event. Clearing first matters because an attribute that is not found
// leaves its field untouched, and the field would otherwise keep the value of the event shown
// before. A row outside the list becomes -1, with an empty entry.
void CCoupleEventsPageData::LoadEvent(int row) {
    ClearEntry();
    m_nEvent = row >= 0 && row < GetEventCount() ? row : -1;
    if (m_nEvent < 0)
        return;
    CEventF* event = GetEvent(m_nEvent);
    m_nType = event->event_type_id;
    m_strType = EventText(m_nEvent, ECOL_TYPE);
    m_entry.Adopt(event);
    m_entry.m_strDate = event->GetDateText();
    m_entry.m_strPlace = event->GetPlaceText();
    m_entry.ReadTime(Sheet());
    m_bCurrent = event->m_bActual != 0;
    CAttributes* attributes = Attributes();
    if (!attributes)
        return;
    auto find = [&](int type) { return attributes->FindAttribute(type, OBJECT_EVENT, event->m_nID); };
    m_strDescription = attributes->GetAttributeText(find(kAttributeDescription));
    if (CAttribute* contract = find(kAttributeContract)) {
        m_nContract = contract->m_nValueID;
        m_strContract = attributes->GetAttributeText(contract);
    }
    for (int list = 0; list < SPOUSE_LISTS; ++list)
        if (CAttribute* choice = find(kSpouseAttributes[list]))
            m_spouse[list] = choice->m_nValueID;
    m_strNotary = attributes->GetAttributeText(find(kAttributeNotary));
    if (m_nType == kMarriageType) {
        CAttribute* ceremony = find(kAttributeCeremony);
        // A marriage without a ceremony attribute, or with the value 0, is shown as civil. The
        // value 3 sets both flags, and 4 sets neither.
        const int value = ceremony ? ceremony->m_nValueID : kCeremonyCivil;
        m_bCivil = value == kCeremonyCivil || value == kCeremonyBoth || value == 0;
        m_bChurch = value == kCeremonyChurch || value == kCeremonyBoth;
    }
}

// Returns true when the caller may move on: nothing was pending, the entry was committed, or the
// user declined. After a "no" the typed values are still in the fields, so the caller has to load
// something else over them.
bool CCoupleEventsPageData::AskSavePending(int textID) {
    if (!IsPending())
        return true;
    if (ShowMessageBoxById(MB_YESNO | MB_ICONQUESTION, textID) == IDYES && !CommitEntry())
        return false;
    m_bStored = true;
    return true;
}

bool CCoupleEventsPageData::SelectEvent(int row) {
    if (row == m_nEvent)
        return true;
    if (!AskSavePending(TextId::SavePendingEvent))
        return false;
    // The row number still fits after a commit, since Add appends its event at the end and Update
    // moves none.
    LoadEvent(row);
    return true;
}

// Works out a sort key for each event, then has SortListRows reorder m_events and return the new
// row of the selected event, or -1 if none was selected.
void CCoupleEventsPageData::SortEvents(int column) {
    if (column < 0 || column >= ECOLUMNS)
        return;
    m_bEventSortReverse = column == m_nEventSortColumn ? !m_bEventSortReverse : false;
    m_nEventSortColumn = column;
    CEventF* current = m_nEvent >= 0 ? GetEvent(m_nEvent) : nullptr;
    // One key per event, made before the sort; dates by their date records.
    std::unordered_map<const CEventF*, std::wstring> keys;
    // Holds each event's present row, which is what the number column sorts by. For the date
    // column the rows are replaced by the positions found in byDate.
    std::unordered_map<const CEventF*, int> order;
    for (int row = 0; row < GetEventCount(); ++row) {
        keys[GetEvent(row)] = LowerAll(EventText(row, column));
        order[GetEvent(row)] = row;
    }
    // Sorting a copy leaves m_events alone, because the comparison further down still looks events
    // up by their present rows.
    std::vector<CEventF*> byDate = m_events;
    if (column == ECOL_DATE) {
        // An undated event comes before a dated one, and two undated events count as equal, so the
        // stable sort keeps them in their present order.
        std::stable_sort(byDate.begin(), byDate.end(), [](const CEventF* a, const CEventF* b) {
            // Undated events first; comparable dates in their order.
            if (a->GetDateText().empty() || b->GetDateText().empty())
                return a->GetDateText().empty() && !b->GetDateText().empty();
            return CompareDatePhrases(a->GetDateText(), b->GetDateText()) == DATE_CMP_EARLIER;
        });
        for (std::size_t i = 0; i < byDate.size(); ++i)
            order[byDate[i]] = static_cast<int>(i);
    }
    // The rows stay where they are until the order is found.
    m_nEvent = SortListRows(
        m_events,
        [&](std::size_t a, std::size_t b) {
            // The difference gives the sign the comparison needs: positions 3 and 1 give 2, so the
            // first event goes after the second.
            return column == ECOL_NUMBER || column == ECOL_DATE
                       ? order[m_events[a]] - order[m_events[b]]
                       : CompareByAlphabet(keys[m_events[a]].c_str(), keys[m_events[b]].c_str());
        },
        !m_bEventSortReverse, current ? m_nEvent : -1);
}

// Every setter that changes a field ends here. Clearing m_bStored marks the entry as not yet
// written, and MarkChanged reports the page as changed.
void CCoupleEventsPageData::OnEntryEdited() {
    m_bStored = false;
    MarkChanged();
}

// An id missing from m_types is ignored. Choosing the empty entry, id 0, also clears the
// description.
void CCoupleEventsPageData::ChooseType(int typeID) {
    for (const auto& [id, name] : m_types)
        if (id == typeID) {
            m_nType = id;
            m_strType = name;
            if (!id) {
                m_strDescription.clear();
            }
            OnEntryEdited();
            return;
        }
}

// Typed text gets an id when it equals a listed name; otherwise m_nType is 0 and ChosenOrNewType
// settles the type when the entry is committed. The id is reset first so that it cannot stay
// behind from an earlier choice.
void CCoupleEventsPageData::TypeType(const std::wstring& text) {
    if (!DiffersIgnoringCase(text, m_strType))
        return;
    m_strType = text;
    m_nType = 0;
    for (const auto& [id, name] : m_types)
        if (id && name == text)
            m_nType = id;
    OnEntryEdited();
}

void CCoupleEventsPageData::ChooseContract(int valueID) {
    for (const auto& [id, text] : m_contracts)
        if (id == valueID) {
            m_nContract = id;
            m_strContract = text;
            OnEntryEdited();
            return;
        }
}

// Text that is not in the list keeps the id 0, which tells SaveEventDetails to find or add a value
// for it.
void CCoupleEventsPageData::TypeContract(const std::wstring& text) {
    if (text == m_strContract)
        return;
    m_strContract = text;
    m_nContract = 0;
    for (const auto& [id, kind] : m_contracts)
        if (id && kind == text)
            m_nContract = id;
    OnEntryEdited();
}

// Setting the same value again does nothing, so it does not make the entry pending.
void CCoupleEventsPageData::ChooseSpouse(int list, int valueID) {
    if (list < 0 || list >= SPOUSE_LISTS || m_spouse[list] == valueID)
        return;
    m_spouse[list] = valueID;
    OnEntryEdited();
}

// Passes on the same date check that ValidateEntry uses, with messages on, so a picked date meets
// the same rules as a typed one.
bool CCoupleEventsPageData::TakeDate(const std::wstring& phrase) {
    return TakeCalendarDate(
        phrase, m_entry.m_strDate, [this](const std::wstring& date) { return CheckEventDate(date, true); },
        [this] { OnEntryEdited(); });
}

// The choices depend on the event type. A type that is typed but not yet known has the id 0 and
// offers none.
std::vector<std::wstring> CCoupleEventsPageData::GetDescriptionChoices() const {
    std::vector<std::wstring> choices;
    CAttributes* attributes = Attributes();
    const int type = m_nType ? GetEventTypeAttributeTypeID(m_nType) : 0;
    if (!attributes || !type)
        return choices;
    CAttributes::ValueList values;
    attributes->GetValuesForType(type, values);
    for (CAttributeValue* value : values)
        if (value)
            choices.push_back(attributes->GetValueText(type, value->m_nID));
    return choices;
}

// Returns true if the description changed. Leading line breaks are removed before comparing, so
// "\r\nParis" does not differ from "Paris"; text made up of line breaks alone becomes empty.
bool CCoupleEventsPageData::TakeDescription(const std::wstring& text) {
    std::wstring description = text;
    description.erase(0, description.find_first_not_of(L"\r\n") == std::wstring::npos
                             ? description.size()
                             : description.find_first_not_of(L"\r\n"));
    if (!DiffersIgnoringCase(description, m_strDescription))
        return false;
    m_strDescription = description;
    OnEntryEdited();
    return true;
}

// The "from" side of the partnership is taken as the husband. Without a couple, the person's own
// partner side decides.
bool CCoupleEventsPageData::PersonIsHusband() const {
    CRelationship* partnership = GetCurrentPartnership();
    if (partnership)
        return partnership->m_nIndividualFrom == Person().m_nID;
    return Person().m_nPartnerSide == PARTNER_SIDE_FROM;
}

std::wstring CCoupleEventsPageData::AgeOf(CPerson* person, bool working) const {
    const std::wstring date = TrimmedText(m_entry.m_strDate);
    CFamily* family = Family();
    if (!person || date.empty() || !IsValidDatePhrase(date.c_str()))
        return std::wstring();
    const int birthType = FindEventTypeByTag(L"BIRT", OBJECT_PERSON);
    CEventF* birth = working  ? person->GetEvent(birthType)
                     : family ? family->GetPersonEvent(birthType, person->m_nID)
                              : nullptr;
    if (!birth || birth->GetDateText().empty())
        return std::wstring();
    const auto years = YearsBetweenPhrases(birth->GetDateText(), date);
    return years ? std::to_wstring(*years) : std::wstring(L"??");
}

// The edited person is read as the working copy and the partner through the family; GetWifeAge
// does the same with the sides exchanged.
std::wstring CCoupleEventsPageData::GetHusbandAge() const {
    return PersonIsHusband() ? AgeOf(&Person(), true) : AgeOf(GetCurrentPartner(), false);
}

std::wstring CCoupleEventsPageData::GetWifeAge() const {
    return PersonIsHusband() ? AgeOf(GetCurrentPartner(), false) : AgeOf(&Person(), true);
}

// With an event selected, adding needs a pending edit, so an unchanged event cannot be added a
// second time. An edited one can be added as a new event instead of updating the old.
bool CCoupleEventsPageData::CanAdd() const {
    if (!HasCouple() || TrimmedText(m_strType).empty())
        return false;
    return m_nEvent < 0 || IsPending();
}

bool CCoupleEventsPageData::CanUpdate() const {
    return HasCouple() && m_nEvent >= 0 && IsPending() && !TrimmedText(m_strType).empty();
}

bool CCoupleEventsPageData::CanDelete() const {
    return HasCouple() && m_nEvent >= 0;
}

// Returns CTRL_DATE for a refused date and 0 for a good or empty one. The date is held against the
// birth of the edited person and refused if it is earlier; the partner's birth plays no part.
int CCoupleEventsPageData::CheckEventDate(const std::wstring& text, bool report) {
    const std::wstring date = TrimmedText(text);
    if (date.empty())
        return 0;
    CEventF* birth = Person().GetEvent(FindEventTypeByTag(L"BIRT", OBJECT_PERSON));
    const std::wstring born = birth ? TrimmedText(birth->GetDateText()) : std::wstring();
    if (IsRefusedPhrase(date, TextId::DateNotCorrect, report) ||
        IsRefusedOrder(date, born, {DATE_CMP_EARLIER}, TextId::IdentityBeforeBirth, report))
        return CTRL_DATE;
    return 0;
}

// Returns 0 or the control that needs correcting. The fields are trimmed in place, even when
// report is false. A wholly empty entry passes, and Add then treats it as nothing to add.
// Otherwise a type is required, along with at least one of date, place and description; the date
// is checked before the time, so the first problem is the one reported.
int CCoupleEventsPageData::ValidateEntry(bool report) {
    m_strType = TrimmedText(m_strType);
    m_entry.m_strDate = TrimmedText(m_entry.m_strDate);
    m_entry.m_strPlace = TrimmedText(m_entry.m_strPlace);
    // Leading line breaks of a description are dropped.
    m_strDescription.erase(0, m_strDescription.find_first_not_of(L"\r\n"));
    const std::wstring description = TrimmedText(m_strDescription);
    if (m_strType.empty() && m_entry.m_strDate.empty() && m_entry.m_strPlace.empty() && description.empty())
        return 0;
    const unsigned icon = MB_ICONEXCLAMATION;
    if (m_strType.empty()) {
        if (report)
            ShowMessageBoxById(icon, TextId::FillType);
        return CTRL_TYPE;
    }
    if (m_entry.m_strDate.empty() && m_entry.m_strPlace.empty() && description.empty()) {
        if (report)
            ShowMessageBoxById(icon, TextId::FillDatePlaceDescription);
        return CTRL_DATE;
    }
    if (const int bad = CheckEventDate(m_entry.m_strDate, report))
        return bad;
    return m_entry.CheckTime(report) ? CTRL_TIME : 0;
}

int CCoupleEventsPageData::Validate(bool report) {
    return IsPending() ? ValidateEntry(report) : 0;
}

// Resolves the type in order: the chosen id, a listed name equal apart from case, then a new
// relationship type under the generic GEDCOM tag EVEN. The result is kept in m_nType and a new
// type joins m_types, so the next entry with this name finds it. Returns 0 if no type could be
// created.
int CCoupleEventsPageData::ChosenOrNewType() {
    if (m_nType)
        return m_nType;
    for (const auto& [id, name] : m_types)
        if (id && !DiffersIgnoringCase(name, m_strType))
            return m_nType = id;
    CEventType* type = Sheet().AddEventType(-1, m_strType, L"EVEN", OBJECT_RELATIONSHIP);
    if (!type)
        return 0;
    m_types.emplace_back(type->m_nID, m_strType);
    return m_nType = type->m_nID;
}

// The except argument lets a caller leave one event out; Add passes nullptr because its event does
// not exist yet.
bool CCoupleEventsPageData::HasLiveEventOfType(int typeID, const CEventF* except) const {
    // Only the live events of this couple count: another couple may have its own marriage.
    for (CEventF* event : m_events)
        if (event != except && event->IsLive() && event->event_type_id == typeID)
            return true;
    return false;
}

// A selected event means the entry is a change to it; with no selection it becomes a new event.
bool CCoupleEventsPageData::CommitEntry() {
    return m_nEvent < 0 ? Add() : Update();
}

// The event is created before its time and details are written, because the attributes are
// attached by the event's id.
bool CCoupleEventsPageData::Add() {
    CRelationship* partnership = GetCurrentPartnership();
    if (!partnership)
        return false;
    if (const int bad = ValidateEntry(true)) {
        SetBadControl(bad);
        return false;
    }
    if (m_strType.empty())
        return true; // nothing to add
    if (m_nType)
        if (CEventType* type = GetEventTypeByID(m_nType);
            type && type->single_type && HasLiveEventOfType(m_nType, nullptr)) {
            Message(MB_ICONEXCLAMATION, TextId::SingleType, type->GetName());
            return false;
        }
    const int typeID = ChosenOrNewType();
    CEventF* event = Person().AddEvent(typeID, m_entry.m_strDate, m_entry.m_strPlace, OBJECT_RELATIONSHIP,
                                       partnership->m_nID);
    if (!event)
        return false;
    m_entry.Adopt(event);
    m_entry.WriteTime(Sheet());
    SaveEventDetails(*event);
    m_events.push_back(event);
    // Selecting the new event makes a further edit go to Update instead of adding it again.
    m_nEvent = GetEventCount() - 1;
    m_bStored = true;
    MarkChanged();
    return true;
}

bool CCoupleEventsPageData::Update() {
    if (m_nEvent < 0) {
        ShowMessageBoxById(MB_ICONEXCLAMATION, TextId::NoEventSelected);
        return false;
    }
    if (const int bad = ValidateEntry(true)) {
        SetBadControl(bad);
        return false;
    }
    CEventF* event = GetEvent(m_nEvent);
    const int typeID = ChosenOrNewType();
    // The date records first, so that a time entered with a new date lands in it.
    if (DiffersIgnoringCase(event->GetDateText(), m_entry.m_strDate) ||
        DiffersIgnoringCase(event->GetPlaceText(), m_entry.m_strPlace)) {
        // On failure the entry stays pending, and neither the time nor the details have been
        // written.
        if (!CEvents::UpdateEvent(event, m_entry.m_strDate, m_entry.m_strPlace))
            return false;
        event->SetState(STATE_CHANGED);
    }
    m_entry.Adopt(event);
    m_entry.WriteTime(Sheet());
    // A type id of 0 means none could be found or created, and the event then keeps its old type.
    if (typeID && typeID != event->event_type_id) {
        event->event_type_id = typeID;
        event->SetState(STATE_CHANGED);
    }
    SaveEventDetails(*event);
    m_bStored = true;
    MarkChanged();
    return true;
}

// Brings one chosen value in line with its attribute. With 5 stored, choosing 8 replaces the value
// and drops the attribute's own text, choosing 0 marks the attribute deleted, and choosing 5 again
// changes nothing.
void CCoupleEventsPageData::SaveChoice(CEventF& event, int attributeType, int valueID) {
    CAttributes* attributes = Attributes();
    CAttribute* attribute = attributes->FindAttribute(attributeType, OBJECT_EVENT, event.m_nID);
    if (!attribute) {
        // Nothing chosen, nothing written.
        if (valueID)
            CAttributes::AddAttributeWithValue(attributes, attributeType, valueID, OBJECT_EVENT, event.m_nID,
                                               0);
        return;
    }
    if (!valueID) {
        attribute->SetState(STATE_DELETED);
    } else if (attribute->m_nValueID != valueID) {
        attribute->m_nValueID = valueID;
        attribute->SetUserText(std::wstring_view());
        attribute->SetState(STATE_CHANGED);
    }
}

// Stores text as the attribute's own. Clearing the text empties an existing attribute but does not
// delete it, and with createEmpty false an empty text creates none.
void CCoupleEventsPageData::SaveText(CEventF& event, int attributeType, const std::wstring& text,
                                     bool createEmpty) {
    CAttributes* attributes = Attributes();
    CAttribute* attribute = attributes->FindAttribute(attributeType, OBJECT_EVENT, event.m_nID);
    if (!attribute) {
        if (!text.empty() || createEmpty)
            CAttributes::AddAttribute(attributes, attributeType, text, OBJECT_EVENT, event.m_nID, 0);
        return;
    }
    const wchar_t* user = attribute->GetUserText();
    // An attribute that points to a listed value is rewritten even if its own text matches, since
    // the text counts only once m_nValueID is 0.
    if (attribute->m_nValueID || DiffersIgnoringCase(user ? user : L"", text)) {
        attribute->m_nValueID = 0;
        attribute->SetUserText(text);
        attribute->SetState(STATE_CHANGED);
    }
}

void CCoupleEventsPageData::SaveEventDetails(CEventF& event) {
    CEvents* events = Events();
    CAttributes* attributes = Attributes();
    if (!events || !attributes)
        return;
    // SetActualEvent is called just when the flag differs, so saving other details leaves the
    // couple's current event alone.
    if ((event.m_bActual != 0) != m_bCurrent) {
        events->SetActualEvent(&event, m_bCurrent ? 1 : 0, true);
        event.SetState(STATE_CHANGED);
    }
    SaveText(event, kAttributeDescription, m_strDescription, false);
    // A typed kind of contract becomes a value of its own.
    int contract = m_nContract;
    const std::wstring contractText = TrimmedText(m_strContract);
    if (!contract && !contractText.empty())
        if (CAttributeValue* value = attributes->FindOrAddValue(kAttributeContract, contractText)) {
            // The new value is also offered in the contract list right away, unless its id is
            // already there.
            contract = value->m_nID;
            if (std::none_of(m_contracts.begin(), m_contracts.end(),
                             [contract](const auto& entry) { return entry.first == contract; }))
                m_contracts.emplace_back(contract, contractText);
        }
    SaveChoice(event, kAttributeContract, contract);
    for (int list = 0; list < SPOUSE_LISTS; ++list)
        SaveChoice(event, kSpouseAttributes[list], m_spouse[list]);
    SaveText(event, kAttributeNotary, TrimmedText(m_strNotary), false);
    // The ceremony belongs to a marriage only.
    if (event.event_type_id == kMarriageType) {
        // Both flags give 3 and neither gives 4. The 4 is needed because SaveChoice takes 0 as
        // "delete", and a marriage without the attribute would be loaded as civil again.
        const int ceremony = m_bCivil && m_bChurch ? kCeremonyBoth
                             : m_bCivil            ? kCeremonyCivil
                             : m_bChurch           ? kCeremonyChurch
                                                   : kCeremonyNone;
        SaveChoice(event, kAttributeCeremony, ceremony);
    }
}

// After a "yes" the event is marked deleted together with the objects linked to it, and its row
// leaves the list.
bool CCoupleEventsPageData::Delete() {
    if (m_nEvent < 0)
        return false;
    MarkChanged();
    if (ShowMessageBox(MB_YESNO,
                       FormatTwoNumbers(LoadLocalizedFormat(TextId::DeleteEvent), m_nEvent + 1, 0)) != IDYES)
        return false;
    CEventF* event = GetEvent(m_nEvent);
    event->SetState(STATE_DELETED);
    Person().MarkDeletedLinkedObjects(event->m_nID, OBJECT_EVENT);
    const int position = m_nEvent;
    m_events.erase(m_events.begin() + position);
    // The following event moves into the freed row and is shown next; after the last row, the one
    // before it. With three rows, deleting row 2 loads min(2, 1) = 1. Deleting the sole event
    // gives -1 and an empty entry.
    LoadEvent(std::min(position, GetEventCount() - 1));
    return true;
}

// A pending entry is committed first. If it is refused, the page keeps its changed state and the
// faulty control is recorded, so the user can correct it and save again.
bool CCoupleEventsPageData::Save() {
    if (IsPending()) {
        if (const int bad = ValidateEntry(true)) {
            SetBadControl(bad);
            return false;
        }
        if (!CommitEntry())
            return false;
    }
    m_bChanged = false;
    SetModified(false);
    Sheet().SetChangedData(true);
    return true;
}
