/*
 * Turns a family and a report type into a check list and the checked rows back into the persons of
 * the report. Initialize collects and sorts the candidates once; each later change of filter,
 * range or exclusion only rebuilds the rows from them through FillPersonList and PassesFilter.
 * Rows refer to candidates by index, so they can be sorted while the candidates stay in place.
 * Because a refill discards the rows, the event methods first save the check marks into
 * m_arrSelected when the persons are being chosen one by one.
 */
#include "reports/core/CReportOptionsController.h"

#include <algorithm>
#include <memory>
#include <unordered_set>

#include "model/checks/CPersonSelection.h"
#include "model/dates/CDate.h"
#include "model/dates/DateChecks.h"
#include "model/dates/DateTexts.h"
#include "model/dates/ICalendarDialog.h"
#include "model/family/CFamily.h"
#include "platform/core/UserInterface.h"
#include "platform/loc/Localization.h"
#include "platform/loc/MessageBoxes.h"
#include "platform/text/Collation.h"
#include "reports/core/IReportDocument.h"
#include "reports/core/ReportFormat.h"
#include "reports/core/ReportKinship.h"
#include "resources/texts/TextIds.h"

namespace {

constexpr int kCalendarMode = 4; // every format but a single date
// These are positions in FilterEntries, where 0 is all, 1 living and 2 dead, so the order there
// and these numbers must change together.
enum : int { FILTER_BORN = 3, FILTER_DIED = 4, FILTER_CHOSEN = 5 };

bool IsDateFilter(int filter) {
    return filter == FILTER_BORN || filter == FILTER_DIED;
}

// The phrase holds a single date (its first date has no relation), not a period.
bool IsSingleDate(const std::wstring& phrase) {
    // Only the first date decides: a phrase whose first date carries a format other than
    // DATE_FORMAT_NONE counts as a period, whatever the second date holds.
    CDate first, second;
    DatePhraseToDates(phrase, &first, &second);
    return first.m_nDateFormatID == DATE_FORMAT_NONE;
}

} // namespace

// Built once per refill and shared by all its persons, so that neither the family look-up nor the
// parsing of the phrase is repeated for each row.
struct CReportOptionsController::DateRangeTest {
    explicit DateRangeTest(const FamilyRecords& records) : selection(records) {}
    CPersonSelection selection;
    CDate from;
    CDate to;
};

CReportOptionsController::CReportOptionsController(int reportType, IReportDocument* document)
    : m_nReportType(reportType), m_pDoc(document) {}

CReportOptionsController::~CReportOptionsController() = default;

std::wstring CReportOptionsController::FamilyHeading() const {
    return FormatReportTextId(TextId::ReportFamilyHeading,
                              {m_pDoc ? m_pDoc->GetFamilyName() : std::wstring()});
}

std::vector<std::wstring> CReportOptionsController::FilterEntries() {
    std::vector<std::wstring> entries;
    for (int id : {TextId::FilterAll, TextId::FilterLiving, TextId::FilterDead, TextId::FilterBorn,
                   TextId::FilterDied, TextId::FilterChosen})
        entries.push_back(LoadLocalizedString(id));
    return entries;
}

std::vector<std::wstring> CReportOptionsController::DisplayEntries() {
    return {LoadLocalizedString(TextId::DisplayShort), LoadLocalizedString(TextId::DisplayExtended)};
}

std::vector<std::wstring> CReportOptionsController::GroupingEntries() {
    std::vector<std::wstring> entries;
    for (int id : {TextId::GroupNone, TextId::GroupGeneration, TextId::GroupSurname,
                   TextId::GroupSurnameGeneration, TextId::GroupGivenNames})
        entries.push_back(LoadLocalizedString(id));
    return entries;
}

// The list has two entries, so 0 and 1 select themselves, while a value of 2 gives -1. When the
// dialog hands that -1 back, SetDisplaySelection ignores it and the 2 survives.
int CReportOptionsController::DisplaySelection() const {
    return m_nDisplay >= 0 && m_nDisplay < static_cast<int>(DisplayEntries().size()) ? m_nDisplay : -1;
}

void CReportOptionsController::SetDisplaySelection(int index) {
    // A value the list has no entry for (the full entries) is kept as it came.
    if (index >= 0)
        m_nDisplay = index;
}

bool CReportOptionsController::IsDateRangeEnabled() const {
    return IsDateFilter(m_nFilter);
}

std::wstring CReportOptionsController::ListToolTip() const {
    return m_nFilter == FILTER_CHOSEN ? LoadLocalizedString(TextId::TipCheckPersons) : std::wstring();
}

std::wstring CReportOptionsController::CalendarToolTip() {
    return LoadLocalizedString(TextId::CalendarTip);
}

// The caller sets the filter, range, exclusion and m_arrSelected beforehand, since the closing
// refill reads them. Without a document or family, or with a report type not listed in the switch,
// the list ends up empty.
void CReportOptionsController::Initialize() {
    m_persons.clear();
    CFamily* family = m_pDoc ? m_pDoc->GetFamily() : nullptr;
    if (family) {
        CPerson* person = m_pDoc->GetSelectedPerson();
        const CPersonSelection selection(FamilyRecordsOf(family));
        switch (m_nReportType) {
        case 0:
            family->GetAncestors(person, m_persons);
            break;
        case 1:
        case 2:
            CollectDescendants(CFamilyLookup(FamilyRecordsOf(family)), person, m_persons);
            break;
        case 3:
            m_persons = selection.CreateKnownPersonsArray();
            break;
        case 10:
            family->GetCousins(person, m_persons);
            break;
        default:
            break;
        }
        // Sorting has to come before the display texts are made: both vectors share one index, and
        // a later reordering of m_persons would pair persons with the wrong texts.
        selection.SortPersons(m_persons, SORT_BY_NAME, 0);
    }
    m_displayTexts.clear();
    m_displayTexts.reserve(m_persons.size());
    for (CPerson* person : m_persons)
        m_displayTexts.push_back(m_pDoc ? m_pDoc->GetPersonDisplayName(person, true, false) : std::wstring());
    FillPersonList();
}

// Persons marked unknown are dropped under every filter. The exclusion goes further and also drops
// those without a display text or given names, so a person with only a surname goes too. The
// filters 0 and 5 fall to the default and let the rest pass; for 5 the check marks, not the rows,
// carry the choice.
bool CReportOptionsController::PassesFilter(CPerson* person, const std::wstring& displayText,
                                            const DateRangeTest* range) const {
    if (!person || person->m_bUnknownPerson)
        return false;
    if (m_bExcludeUnknown) {
        const CPersonNames* name = person->GetActualName();
        if (displayText.empty() || !name || name->GetGivenNamesPart().empty())
            return false;
    }
    switch (m_nFilter) {
    case 1:
        return person->m_bLiving != 0;
    case 2:
        return person->m_bLiving == 0;
    case FILTER_BORN:
    case FILTER_DIED:
        // An empty or unreadable range lets every person pass until it is mended.
        return !range ||
               range->selection.IsPersonEventInDateRange(m_nFilter == FILTER_BORN ? L"BIRT" : L"DEAT", person,
                                                         &range->from, &range->to, m_bExcludeUnknown) != 0;
    default:
        return true;
    }
}

// Rebuilds the rows in the order of m_persons, which undoes a sort made by a header click. Check
// marks not yet taken into m_arrSelected are lost here.
void CReportOptionsController::FillPersonList() {
    m_items.clear();
    // A set keeps the look-up cheap for each row, however many persons were chosen.
    std::unordered_set<const CPerson*> chosen(m_arrSelected.begin(), m_arrSelected.end());
    // One look-up of the family for the whole list, not one per person.
    CFamily* family = m_pDoc ? m_pDoc->GetFamily() : nullptr;
    std::unique_ptr<DateRangeTest> range;
    if (IsDateFilter(m_nFilter) && family && !m_strDateRange.empty() &&
        IsValidDatePhrase(m_strDateRange.c_str())) {
        range = std::make_unique<DateRangeTest>(FamilyRecordsOf(family));
        DatePhraseToDates(m_strDateRange, &range->from, &range->to);
    }
    for (std::size_t i = 0; i < m_persons.size(); ++i) {
        CPerson* person = m_persons[i];
        if (!PassesFilter(person, m_displayTexts[i], range.get()))
            continue;
        Item item;
        item.person = static_cast<int>(i);
        item.text = m_displayTexts[i];
        // Under the other filters each listed person counts as checked, so OnOK can read the
        // result the same way for all filters.
        item.checked = m_nFilter == FILTER_CHOSEN ? chosen.count(person) != 0 : true;
        m_items.push_back(std::move(item));
    }
}

void CReportOptionsController::SetChecked(std::size_t item, bool checked) {
    if (IsListEditable() && item < m_items.size())
        m_items[item].checked = checked;
}

void CReportOptionsController::SelectAll() {
    if (IsListEditable())
        for (Item& item : m_items)
            item.checked = true;
}

void CReportOptionsController::ResetAll() {
    if (IsListEditable())
        for (Item& item : m_items)
            item.checked = false;
}

// Replaces the earlier choice instead of adding to it, in the current row order: after a header
// click the persons come out in the clicked order.
void CReportOptionsController::TakeCheckedPersons() {
    m_arrSelected.clear();
    for (const Item& item : m_items)
        if (item.checked)
            m_arrSelected.push_back(m_persons[static_cast<std::size_t>(item.person)]);
}

void CReportOptionsController::OnFilterChanged(int filter) {
    const int old = m_nFilter;
    m_nFilter = filter;
    // Only the list of chosen persons holds marks made by hand. Going from 5 to 1 saves them, and
    // going from 1 back to 5 leaves m_arrSelected alone, so the refill checks the same persons
    // again. Taking the rows of filter 1 would replace the choice with all the living.
    if (old == FILTER_CHOSEN)
        TakeCheckedPersons();
    FillPersonList();
}

void CReportOptionsController::OnExcludeUnknownChanged(bool exclude) {
    // The marks are taken while the rows still match the old setting; the refill then checks the
    // persons that remain listed.
    if (m_nFilter == FILTER_CHOSEN)
        TakeCheckedPersons();
    m_bExcludeUnknown = exclude ? 1 : 0;
    FillPersonList();
}

CReportOptionsController::EFocus CReportOptionsController::OnCalendar() {
    std::wstring phrase = EditDateWithCalendar(m_strDateRange, kCalendarMode);
    // A phrase differing only in upper and lower case counts as unchanged, so the list and its
    // sort order stay as they are.
    if (LowerAll(phrase) == LowerAll(m_strDateRange))
        return EFocus::None;
    EFocus focus = EFocus::None;
    if (!phrase.empty() && IsDateFilter(m_nFilter) && IsSingleDate(phrase)) {
        ShowMessageBoxById(MB_OK, TextId::EnterPeriod);
        focus = EFocus::DateRange;
        // The refused phrase is stored as empty, and the refill then runs without a range, so the
        // date filter does not narrow the list until a new period is entered.
        phrase.clear();
    }
    if (m_nFilter == FILTER_CHOSEN)
        TakeCheckedPersons();
    m_strDateRange = phrase;
    FillPersonList();
    return focus;
}

// The column is only remembered; the order is by surname, then given names, for each column. The
// list starts out sorted by name and m_bSortReversed starts at 1, so the first click sorts
// descending and the second ascending.
void CReportOptionsController::OnHeaderClick(int column) {
    m_nSortColumn = column;
    const int reversed = m_bSortReversed;
    struct Key {
        std::wstring surname, given;
    };
    // The lower-case keys are made once per row, not in each comparison. They are indexed by
    // candidate, so they stay valid while the rows move; candidates not listed keep empty keys
    // that are not read.
    std::vector<Key> keys(m_persons.size());
    for (const Item& item : m_items) {
        const CPerson* person = m_persons[static_cast<std::size_t>(item.person)];
        const CPersonNames* name = person ? const_cast<CPerson*>(person)->GetActualName() : nullptr;
        keys[static_cast<std::size_t>(item.person)] =
            Key{LowerAll(name ? name->GetSurname() : L""), LowerAll(name ? name->GetGivenNames() : L"")};
    }
    std::stable_sort(m_items.begin(), m_items.end(), [&keys, reversed](const Item& a, const Item& b) {
        const Key& ka = keys[static_cast<std::size_t>(a.person)];
        const Key& kb = keys[static_cast<std::size_t>(b.person)];
        int order = CompareByAlphabet(ka.surname.c_str(), kb.surname.c_str());
        if (order == 0)
            order = CompareByAlphabet(ka.given.c_str(), kb.given.c_str());
        // Both directions compare strictly, as the sort requires; negating the ascending test
        // would call equal names smaller than each other. Persons with equal names keep their
        // present order.
        return reversed ? order > 0 : order < 0;
    });
    // The next click turns the order round.
    m_bSortReversed = reversed ? 0 : 1;
}

// The checks stop at the first failure, the date range before the list. A caller may pass null for
// the focus.
bool CReportOptionsController::OnOK(EFocus* focus) {
    const auto fail = [focus](int text, EFocus where) {
        ShowMessageBoxById(MB_OK, text);
        if (focus)
            *focus = where;
        return false;
    };
    if (focus)
        *focus = EFocus::None;
    if (IsDateFilter(m_nFilter)) {
        if (m_strDateRange.empty() || !IsValidDatePhrase(m_strDateRange.c_str()))
            return fail(TextId::DateNotCorrect, EFocus::DateRange);
        if (IsSingleDate(m_strDateRange))
            return fail(TextId::EnterPeriod, EFocus::DateRange);
    }
    if (m_items.empty())
        return fail(TextId::NoReport, EFocus::PersonList);
    TakeCheckedPersons();
    // This can be reached with filter 5 when nothing is checked; m_arrSelected has then already
    // been emptied, matching the list on screen.
    if (m_arrSelected.empty())
        return fail(TextId::NoPersonSelected, EFocus::PersonList);
    return true;
}
