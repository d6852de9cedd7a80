/*
 * Turns the options' column table and the person or witness records into what the lists need:
 * shown columns, their widths, cell texts and sort keys. A sort key has separate fields for text,
 * number and date, and SortKey and WitnessSortKey fill the one that CompareRowKeysFirst reads for
 * the same kind. A new kind of column therefore has to be handled alike in the key functions and
 * in the comparison, or its rows compare as equal.
 */
#include "views/core/panes/PersonColumns.h"

#include "session/settings/CTriboraOptions.h"
#include "model/checks/DateOrder.h"
#include "model/events/CEventType.h"
#include "model/family/CFamily.h"
#include "platform/text/Collation.h"

#include <cstdio>

// Keeps the order of the options' table. The stored index is the place in that table, not among
// the shown columns, so hidden columns leave gaps in it.
std::vector<PaneColumn> VisibleColumns(const CTriboraOptions& options, bool withDeathDate) {
    std::vector<PaneColumn> columns;
    auto allowed = [&](const CColumnInfo& info) { return withDeathDate || info.m_nKind != COLUMN_DEATH; };
    for (int i = 0; i < options.GetColumnCount(); ++i) {
        const CColumnInfo& info = options.m_arrColumns[static_cast<std::size_t>(i)];
        if (info.m_bVisible && allowed(info))
            columns.push_back(PaneColumn{i, info.m_nKind, info.m_strCaption});
    }
    // Runs only when no allowed column is visible, and its condition ends it after the first one
    // added. The result is empty just when the table has no allowed column at all.
    for (int i = 0; columns.empty() && i < options.GetColumnCount(); ++i) {
        const CColumnInfo& info = options.m_arrColumns[static_cast<std::size_t>(i)];
        if (allowed(info))
            columns.push_back(PaneColumn{i, info.m_nKind, info.m_strCaption});
    }
    return columns;
}

int InitialColumnWidth(int kind, int listWidth) {
    // Two name columns and one other fill the list exactly when its width divides evenly: 800
    // gives 300 + 300 + 200.
    if (kind == COLUMN_SURNAME || kind == COLUMN_GIVEN_NAMES)
        return (listWidth - listWidth / 4) / 2;
    return listWidth / 4;
}

std::vector<int> RescaleColumnWidths(const std::vector<int>& widths, int oldWidth, int newWidth) {
    // Without a former width there is no ratio, and dividing by zero is avoided.
    if (oldWidth <= 0)
        return widths;
    std::vector<int> scaled;
    scaled.reserve(widths.size());
    for (int width : widths)
        scaled.push_back(static_cast<int>(static_cast<double>(width) / oldWidth * newWidth));
    return scaled;
}

int CompareRowKeys(const RowSortKey& a, const RowSortKey& b, int kind) {
    if (const int order = CompareRowKeysFirst(a, b, kind))
        return order;
    // Reached when the main keys are equal. Only the surname and given names keys of persons fill
    // the tie; for the others two empty texts are compared and the rows stay equal.
    return CompareByAlphabet(a.tie.c_str(), b.tie.c_str());
}

int CompareRowKeysFirst(const RowSortKey& a, const RowSortKey& b, int kind) {
    switch (kind) {
    case COLUMN_BIRTH:
    case COLUMN_DEATH:
        return a.date < b.date ? -1 : (b.date < a.date ? 1 : 0);
    case COLUMN_NUMBER:
        return a.number < b.number ? -1 : (b.number < a.number ? 1 : 0);
    default:
        return CompareByAlphabet(a.text.c_str(), b.text.c_str());
    }
}

// nameParts affects the cells alone, which then show the parts of the names; the sort keys use the
// full names either way.
CPersonColumns::CPersonColumns(const CFamily* family, bool nameParts) : m_pFamily(family), m_bNameParts(nameParts) {}

CPersonColumns::~CPersonColumns() = default;

const CEventF* CPersonColumns::PersonEvent(const CPerson& person, int eventType) const {
    if (!m_pFamily)
        return nullptr;
    // The first live event of the type decides, even if a later one of the same type has a date
    // and this one has none.
    for (const CEventF* event : m_pFamily->m_Events.EventsOf(OBJECT_PERSON, person.m_nID))
        if (event->IsLive() && event->event_type_id == eventType)
            return event;
    return nullptr;
}

const CDate* CPersonColumns::LifeDate(const CPerson& person, int eventType) const {
    const CEventF* event = PersonEvent(person, eventType);
    // An event was found, so the family is not null here; a date number of 0 means that the event
    // has no date.
    return event && event->date1_id != 0 ? m_pFamily->m_Dates.GetLiveByID(event->date1_id) : nullptr;
}

std::wstring CPersonColumns::CellText(const CPerson& person, int kind) const {
    const CPersonNames* name = person.GetActualName();
    switch (kind) {
    case COLUMN_NUMBER:
        return person.GetNumberText();
    case COLUMN_SOSA:
        return person.GetSosaLabel();
    case COLUMN_SURNAME:
        return !name ? std::wstring() : m_bNameParts ? name->GetSurnamePart() : name->GetSurname();
    case COLUMN_GIVEN_NAMES:
        return !name ? std::wstring() : m_bNameParts ? name->GetGivenNamesPart() : name->GetGivenNames();
    case COLUMN_ALIAS:
        return name ? name->GetAlias() : std::wstring();
    case COLUMN_BIRTH:
    case COLUMN_DEATH: {
        const CEventF* event = PersonEvent(person, kind == COLUMN_BIRTH ? EVENT_TYPE_BIRTH : EVENT_TYPE_DEATH);
        // The cell shows the event's own text, whereas sorting goes by the date record from
        // LifeDate.
        return event ? event->GetDateText() : std::wstring();
    }
    default:
        return std::wstring();
    }
}

RowSortKey CPersonColumns::SortKey(const CPerson& person, int kind) const {
    RowSortKey key;
    switch (kind) {
    case COLUMN_SOSA:
        if (person.m_nSosaNumber >= 0) {
            // Numbers in order: the count of digits first, then the digits (a number of an ancestor
            // far back has more digits than any whole-number type holds).
            const std::wstring digits = person.GetSosaTextField();
            // Room for seven digits and the closing zero; the format pads to five.
            wchar_t length[8];
            std::swprintf(length, 8, L"%05zu", digits.size());
            // 9 becomes "000019" and 10 becomes "0000210", so 9 comes first, although as plain
            // text "10" would precede "9".
            key.text = length + digits;
        } else {
            key.text = LowerAll(person.GetSosaTextField());
        }
        break;
    case COLUMN_SURNAME:
    case COLUMN_GIVEN_NAMES:
    case COLUMN_ALIAS:
        // A person without an actual name has empty keys: it sorts before the named persons and
        // equal to the other nameless ones, which keeps the order transitive.
        if (const CPersonNames* name = person.GetActualName()) {
            if (kind == COLUMN_ALIAS) {
                key.text = LowerAll(name->GetAlias());
            } else {
                const bool bySurname = kind == COLUMN_SURNAME;
                key.text = LowerAll(bySurname ? name->GetSurname() : name->GetGivenNames());
                // The other name decides between equal ones, so persons who share a surname are
                // ordered by their given names.
                key.tie = LowerAll(bySurname ? name->GetGivenNames() : name->GetSurname());
            }
        }
        break;
    case COLUMN_BIRTH:
    case COLUMN_DEATH:
        // LifeDate gives null for a person without the event or its date, and that null is passed
        // on to the key.
        key.date =
            MakeDateSortKey(LifeDate(person, kind == COLUMN_BIRTH ? EVENT_TYPE_BIRTH : EVENT_TYPE_DEATH));
        break;
    case COLUMN_NUMBER:
        key.number = person.GetVisibleNumber();
        break;
    default:
        break;
    }
    return key;
}

std::wstring WitnessCellText(const CWitness& witness, int kind) {
    switch (kind) {
    case COLUMN_NUMBER: {
        wchar_t number[32];
        // Identifier 1000 is shown as 1, padded with spaces to five places so that the numbers
        // line up on the right.
        std::swprintf(number, 32, L"%5i", witness.m_nID - 999);
        return number;
    }
    case COLUMN_SOSA:
        return SosaCodeLabel(witness.GetKindCode());
    case COLUMN_SURNAME:
        return witness.GetSurname();
    case COLUMN_GIVEN_NAMES:
        return witness.GetGivenNames();
    case COLUMN_ALIAS:
        return witness.GetAlias();
    case COLUMN_BIRTH:
        return witness.GetDateText();
    default:
        return std::wstring();
    }
}

RowSortKey WitnessSortKey(const CWitness& witness, int kind, const CFamily* family) {
    RowSortKey key;
    switch (kind) {
    case COLUMN_BIRTH:
        // Null stands for no date here too, be it for want of a family or of a date number.
        key.date =
            MakeDateSortKey(family && witness.m_nDate1ID ? family->GetDateByID(witness.m_nDate1ID) : nullptr);
        break;
    case COLUMN_NUMBER:
        // The raw identifier gives the same order as the shown number, which is smaller by a
        // constant 999.
        key.number = witness.m_nID;
        break;
    default:
        // The other kinds sort by the shown text in lower case. No tie is set, so witnesses with
        // equal surnames compare as equal whatever their given names.
        key.text = LowerAll(WitnessCellText(witness, kind));
        break;
    }
    return key;
}
