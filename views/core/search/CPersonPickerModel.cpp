/*
 * Builds the list from which a person is picked and turns the user's choice into a result. Fill
 * collects the rows and the event lookup that the birth cells read; cell texts are made on demand
 * from the records behind a row. Sorting and searching both work on those same cell texts, so they
 * follow what the list shows. On OK, CheckOk decides which way to go, and Result then packs the
 * chosen row or the typed names.
 */
#include "views/core/search/CPersonPickerModel.h"

#include "model/base/TextComparison.h"
#include "model/checks/CFamilyLookup.h"
#include "model/checks/CheckTexts.h"
#include "model/events/CEventType.h"
#include "model/events/EventTypes.h"
#include "model/family/CFamily.h"
#include "platform/core/RowSearch.h"
#include "platform/loc/Localization.h"
#include "platform/text/Collation.h"
#include "resources/texts/TextIds.h"
#include "session/family/CFamilySession.h"
#include "views/core/panes/PersonColumns.h"

#include <algorithm>
#include <utility>

namespace {

enum : int {
    kSosaCaption = TextId::SosaColumn,
    kSurnameCaption = TextId::NameLabel,
    kGivenNamesCaption = TextId::GivenNamesLabel,
    kBirthCaption = TextId::BirthDateLabel,
    kAddPersonQuestion = TextId::AddPerson,
};

} // namespace

CPersonPickerModel::CPersonPickerModel(CFamilySession& session, PersonPickRequest request)
    : m_session(session), m_request(std::move(request)) {}

CPersonPickerModel::~CPersonPickerModel() = default;

void CPersonPickerModel::Fill() {
    m_rows.clear();
    const CFamily* family = m_session.GetFamily();
    if (!family)
        return;
    // Made anew with each fill, so the birth dates come from the same state of the family as the
    // rows.
    m_lookup = std::make_unique<CFamilyLookup>(ReadRecordsOf(family));
    using ERows = PersonPickRequest::ERows;
    if (m_request.rows != ERows::Witnesses && family->m_pPersonArray) {
        const CPerson* selected = m_session.GetSelectedPerson();
        for (const CPerson* person : *family->m_pPersonArray) {
            if (person->IsDeleted() || person->m_bUnknownPerson)
                continue;
            // The list replaces the test for the selected person instead of adding to it: with a
            // list present, even an empty one, the selected person is offered unless its number is
            // in the list.
            if (m_request.excludeIds ? std::find(m_request.excludeIds->begin(), m_request.excludeIds->end(),
                                                 person->m_nID) != m_request.excludeIds->end()
                                     : person == selected)
                continue;
            if (m_request.genderFilter != PICK_ANY_GENDER && m_request.genderFilter != person->m_nGender)
                continue;
            m_rows.push_back(Row{person, nullptr});
        }
    }
    if (m_request.rows != ERows::Persons)
        for (const CWitness* witness : family->m_Witnesses.Items()) {
            if (witness->IsLive() && witness->m_nPersonLink != WITNESS_PERSON_OF_FAMILY)
                m_rows.push_back(Row{nullptr, witness});
        }
}

std::wstring CPersonPickerModel::CellText(int row, int column) const {
    if (row < 0 || row >= RowCount())
        return std::wstring();
    const Row& r = RowAt(row);
    // Fill sets exactly one of the two pointers in each row, so a row without a witness has a
    // person, and r.person can be used unchecked below.
    if (r.witness) {
        switch (column) {
        case COLUMN_SOSA_TEXT:
            return SosaCodeLabel(r.witness->GetKindCode());
        case COLUMN_PICK_SURNAME:
            return r.witness->GetSurname();
        case COLUMN_PICK_GIVEN_NAMES:
            return r.witness->GetGivenNames();
        default:
            return std::wstring();
        }
    }
    const CPersonNames* name = r.person->GetActualName();
    switch (column) {
    case COLUMN_SOSA_TEXT:
        return r.person->GetSosaLabel();
    case COLUMN_PICK_SURNAME:
        return name ? name->GetSurname() : std::wstring();
    case COLUMN_PICK_GIVEN_NAMES:
        return name ? name->GetGivenNames() : std::wstring();
    case COLUMN_PICK_BIRTH:
        // The first live event whose type carries the birth tag.
        if (m_lookup)
            for (const CEventF* event : m_lookup->OwnerEvents(OBJECT_PERSON, r.person->m_nID)) {
                const CEventType* type = GetEventTypeByID(event->event_type_id);
                if (type && EqualTextNoCase(type->GetGedcomTag(), L"BIRT"))
                    return event->GetDateText();
            }
        return std::wstring();
    default:
        return std::wstring();
    }
}

int CPersonPickerModel::RowImage(int row) const {
    if (row < 0 || row >= RowCount())
        return -1;
    const Row& r = RowAt(row);
    // Genders count from 1 and images from 0: gender 1 gives image 0, and gender 0 gives -1, the
    // same answer as for a row outside the list.
    return (r.witness ? r.witness->m_nGender : r.person->m_nGender) - 1;
}

std::wstring CPersonPickerModel::ColumnCaption(int column) {
    static const int captions[kColumnCount] = {kSosaCaption, kSurnameCaption, kGivenNamesCaption,
                                               kBirthCaption};
    return column >= 0 && column < kColumnCount ? LoadLocalizedString(captions[column]) : std::wstring();
}

int CPersonPickerModel::ColumnWidth(int column, int listWidth) {
    // The kind column holds words (relative, in-law, witness) beside numbers: two tenths, taken
    // from the birth date, which needs less than the names.
    const int unit = listWidth / 10;
    // The shares add up to ten tenths: a list 400 wide gives 80, 120, 120 and 80. The integer
    // division drops the remainder, so a width of 405 gives the same columns and leaves 5 over.
    return column == COLUMN_SOSA_TEXT || column == COLUMN_PICK_BIRTH ? 2 * unit : 3 * unit;
}

void CPersonPickerModel::SortByColumn(int column, bool descending) {
    m_nSortColumn = column;
    m_bSortDescending = descending;
    const bool ordered = column >= COLUMN_SOSA_TEXT && column <= COLUMN_PICK_GIVEN_NAMES;
    // Row numbers are sorted instead of the rows, because the keys come from CellText, which takes
    // a row number. m_rows must therefore stay unchanged until the sort is done.
    std::vector<int> order(m_rows.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<int>(i);
    // The kind is COLUMN_SURNAME for every column, only to have the keys compared as texts; the
    // lambda reads the clicked column instead. For a column that orders nothing all keys stay
    // equal, so the rows keep their places while the column and direction are still remembered.
    SortRowsBy(order, {SortSpec{COLUMN_SURNAME, !descending}}, [&](int row, int) {
        RowSortKey key;
        if (ordered)
            key.text = LowerAll(CellText(row, column));
        return key;
    });
    std::vector<Row> sorted;
    sorted.reserve(m_rows.size());
    for (int row : order)
        sorted.push_back(m_rows[static_cast<std::size_t>(row)]);
    m_rows.swap(sorted);
}

int CPersonPickerModel::OnFindRequest(const FindRequest& request, int searchType) {
    m_strGivenNames = request.strText;
    const int column = searchType == SEARCH_IN_GIVEN_NAMES ? COLUMN_PICK_GIVEN_NAMES : COLUMN_PICK_SURNAME;
    // The pattern is lowered once here and each cell in the same way below, since both sides must
    // be folded alike to match. An empty pattern is contained in every cell, but as a whole word
    // it matches only empty cells.
    const std::wstring pattern = request.bMatchCase ? request.strText : LowerAll(request.strText);
    m_nFoundRow = FindRowFrom(RowCount(), request.nStart, request.nDirection, [&](int row) {
        const std::wstring cell = request.bMatchCase ? CellText(row, column) : LowerAll(CellText(row, column));
        return request.bWholeWord ? cell == pattern : cell.find(pattern) != std::wstring::npos;
    });
    return m_nFoundRow;
}

// A selected row wins over typed names. Without one, a single name is enough to ask about a new
// person; only when both are empty is the message due.
CPersonPickerModel::EOk CPersonPickerModel::CheckOk(int selectedRow) const {
    if (selectedRow >= 0 && selectedRow < RowCount())
        return EOk::Picked;
    if (m_strGivenNames.empty() && m_strSurname.empty())
        return EOk::NamesMissing;
    return EOk::AskNewPerson;
}

std::wstring CPersonPickerModel::NewPersonName() const {
    if (m_strGivenNames.empty() || m_strSurname.empty())
        return m_strGivenNames + m_strSurname;
    return m_strGivenNames + L" " + m_strSurname;
}

std::wstring CPersonPickerModel::NewPersonQuestion() const {
    return FormatLocalized(kAddPersonQuestion, {NewPersonName()});
}

std::wstring CPersonPickerModel::NamesMissingMessage() {
    return LoadLocalizedString(TextId::NamesMissing);
}

// The typed names go along with every outcome, also with a picked row. A row outside the list
// gives a new person without a look at the names, so CheckOk has to come first to turn away an
// empty entry.
PersonPickResult CPersonPickerModel::Result(int row) const {
    PersonPickResult result;
    result.givenNames = m_strGivenNames;
    result.surname = m_strSurname;
    if (row >= 0 && row < RowCount()) {
        const Row& r = RowAt(row);
        result.outcome = r.witness ? PersonPickResult::EOutcome::Witness : PersonPickResult::EOutcome::Person;
        result.person = r.person;
        result.witness = r.witness;
    } else {
        result.outcome = PersonPickResult::EOutcome::NewPerson;
    }
    return result;
}
