#include "model/dates/CDates.h"

#include "model/base/CSaveTransaction.h"
#include "model/base/Comparisons.h"
#include "model/base/FamilyTables.h"
#include "model/base/ProgressSteps.h"
#include "model/base/TypeTables.h"
#include "model/dates/DateChecks.h"
#include "model/dates/DateTexts.h"
#include "model/dates/IDateContext.h"
#include "platform/db/CADORecordset.h"
#include "platform/db/CDatabaseCommon.h"
#include "platform/db/CRowColumns.h"

#include <memory>

namespace {

constexpr std::string_view kDatesTable = "Dates";

// An integer column; fallback when it is missing, NULL, unreadable or 0.
int ReadNonZero(CADORecordset& cursor, std::string_view column, int fallback) {
    int value = 0;
    if (!cursor.GetFieldInt(column, value) || value == 0)
        return fallback;
    return value;
}

// A keyword list of the reference database; rows without identifier are no entries.
bool LoadDateList(CDatabaseCommon* database, std::string_view table, IFamilyGroup::TypeArray& list) {
    IFamilyGroup::TypeArray loaded;
    if (!LoadTypeTable(database, {table, "date_type_id", "date_type", ""}, loaded, 1))
        return false;
    for (CType* entry : loaded) {
        if (entry->m_nID == 0)
            delete entry;
        else
            list.push_back(entry);
    }
    SortByID(list);
    return true;
}

} // namespace

bool LoadDateTypes(CDatabaseCommon* database, IFamilyGroup::TypeArray& list) {
    return LoadDateList(database, "DATE_TYPES", list);
}

bool LoadDateFormats(CDatabaseCommon* database, IFamilyGroup::TypeArray& list) {
    return LoadDateList(database, "DATE_FORMATS", list);
}

CDates::CDates() = default;

CDates::~CDates() {
    RemoveAll();
}

bool CDates::Load(CDatabaseCommon* database, const Progress& progress) {
    if (!database)
        return false;
    if (!m_pRecordset) {
        if (!EnsureTable(database))
            return false;
        m_pRecordset = database->OpenTable(kDatesTable);
        if (!m_pRecordset)
            return false;
    }
    bool hasFormat = false, hasText = false, hasOldDate = false, hasTime = false, hasOriginal = false;
    return LoadRows(
        database, kDatesTable, progress,
        [&](CADORecordset& cursor) {
            hasFormat = cursor.HasField("date_format_id");
            hasText = cursor.HasField("date_text");
            hasOldDate = cursor.HasField("date");
            hasTime = cursor.HasField("date_time");
            hasOriginal = cursor.HasField("date_original");
        },
        [&](CADORecordset& cursor) {
            int id = 0;
            cursor.GetFieldInt("date_id", id);
            std::wstring text, time;
            if (hasText)
                cursor.GetFieldString("date_text", text);
            const CChangeDate oldDate = hasOldDate ? CChangeDate::Read(cursor, "date") : CChangeDate();
            std::wstring original;
            if (hasOriginal)
                cursor.GetFieldString("date_original", original);
            if (id == 0 || (text.empty() && oldDate.IsNull() && original.empty()))
                return;
            if (hasTime)
                cursor.GetFieldString("date_time", time);

            auto* date = new CDate();
            date->SetID(id);
            date->m_nDateTypeID = ReadNonZero(cursor, "date_type_id", DATE_TYPE_NONE);
            date->m_nDateFormatID =
                hasFormat ? ReadNonZero(cursor, "date_format_id", DATE_FORMAT_NONE) : DATE_FORMAT_NONE;
            if (!text.empty()) {
                date->ParseText(NormalizeDateText(text).c_str());
                date->m_nValidity = DATE_VALID;
            } else if (oldDate.m_status == CChangeDate::valid && oldDate.m_dt != 0) {
                // The old form of the date; the record is marked changed by this, so that the
                // next save writes its text.
                date->SetFromDateTime(oldDate);
            }
            date->SetTimeText(time.empty() ? std::wstring_view(L"00:00") : std::wstring_view(time));
            date->SetOriginalText(original);
            date->m_nCalendarTypeID = ReadNonZero(cursor, "calendar_type_id", 1);
            date->m_dtChange = CChangeDate::Read(cursor, "change_date");
            Add(date);
        });
}

bool CDates::Save(CDatabaseCommon* database, const Progress& progress) {
    if (!database)
        return false;
    if (!HasPendingRecords() && database->TableExists(kDatesTable)) {
        StepProgressBy(progress, m_arrItems.size());
        return true;
    }
    CTableWriter writer(database, m_pRecordset);
    if (!writer.Open(kDatesTable, family_tables::Dates) ||
        !writer.AddMissingColumn(kDatesTable, {"date_text", "STRING", "(255)"})) {
        CloseRecordsets();
        return false;
    }
    // The time is written only where the table has (or could be given) its column.
    const bool hasTime = writer.AddMissingColumn(kDatesTable, {"date_time", "STRING", "(50)"});
    const bool hasFormat = writer.HasColumn("date_format_id");
    const bool hasOldDate = writer.HasColumn("date");
    // The column of the texts a file gave is made only when a date has one.
    bool hasOriginal = writer.HasColumn("date_original");
    if (!hasOriginal)
        VisitPending([&](std::size_t i) {
            if (!Item(i)->HasOriginalText())
                return true;
            hasOriginal = writer.AddMissingColumn(kDatesTable, {"date_original", "MEMO", ""});
            return false;
        });
    writer.ExpectRecords(m_arrItems.size());
    std::vector<IFamilyObject*> withoutRow;
    bool ok = true;
    // The progress stands after each written date where a walk over every date would have it.
    std::size_t shown = 0;
    VisitPending([&](std::size_t index) {
        CDate& date = *Item(index);
        StepProgressBy(progress, index + 1 - shown);
        shown = index + 1;
        // A record without identifier has no row to write.
        if (date.m_nID == 0) {
            withoutRow.push_back(&date);
            return true;
        }
        const std::wstring text = date.GetDateText();
        const std::wstring time = date.IsTimeEmpty() ? std::wstring() : date.GetTimeText();
        const std::wstring original = date.GetOriginalText();
        ok = writer.WriteByKey(date, "date_id", [&](CRowColumns& cursor) {
            // An emptied text or time is written empty, and an emptied date loses its old form
            // too, so that the old value cannot come back at the next load.
            return cursor.SetFieldInt("date_id", date.m_nID) &&
                   cursor.SetFieldInt("date_type_id", date.m_nDateTypeID) &&
                   (!hasFormat || cursor.SetFieldInt("date_format_id", date.m_nDateFormatID)) &&
                   cursor.SetFieldString("date_text", text) &&
                   (!hasTime || cursor.SetFieldString("date_time", time)) &&
                   (!hasOldDate || !date.IsTextEmpty() || cursor.SetFieldValue("date", CFieldValue())) &&
                   (!hasOriginal || cursor.SetFieldString("date_original", original)) &&
                   cursor.SetFieldInt("calendar_type_id", date.m_nCalendarTypeID);
        });
        return ok;
    });
    StepProgressBy(progress, m_arrItems.size() - shown);
    if (!ok) {
        CloseRecordsets();
        return false;
    }
    if (!writer.Finish([this](const std::vector<IFamilyObject*>& dropped) { DropRecords(dropped); }))
        return false;
    if (!withoutRow.empty()) {
        if (CSaveTransaction* transaction = CSaveTransaction::Find(database))
            transaction->AfterCommit([this, withoutRow] { DropRecords(withoutRow); });
        else
            DropRecords(withoutRow);
    }
    return true;
}

void CDates::SynchronizeFrom(IFamilyGroup* other) {
    MergeRecords(other, true);
}

int CDates::IndexOfType(int typeID) {
    if (!m_pDateTypes)
        return -1;
    for (std::size_t i = 0; i < m_pDateTypes->size(); ++i)
        if ((*m_pDateTypes)[i]->m_nID == typeID)
            return static_cast<int>(i);
    return -1;
}

std::wstring CDates::GetTypeName(int typeID) {
    const int index = IndexOfType(typeID);
    return index < 0 ? std::wstring() : (*m_pDateTypes)[static_cast<std::size_t>(index)]->GetName();
}

bool CDates::EnsureTable(CDatabaseCommon* database) {
    return database && (database->TableExists(kDatesTable) || database->Execute(family_tables::Dates));
}

int CDates::GetRecordCount(CDatabaseCommon* database) {
    return CountRows(database, kDatesTable);
}

const CDateWords& CDates::GetUpperDateTypes() const {
    m_upperTypes.Follow(m_pDateTypes);
    return m_upperTypes;
}

const CDateWords& CDates::GetUpperDateFormats() const {
    m_upperFormats.Follow(m_pDateFormats);
    return m_upperFormats;
}

std::wstring CDates::GetFormatName(int id) const {
    const wchar_t* word = FindDateWord(m_pDateFormats, id);
    return word ? word : L"";
}

bool CDates::AddDatesFromPhrase(const std::wstring& phrase, int& first, int& second) {
    first = second = 0;
    auto firstDate = std::make_unique<CDate>();
    auto secondDate = std::make_unique<CDate>();
    // Half a phrase is never stored: a phrase that does not parse makes no records.
    if (!DatePhraseToDates(phrase, firstDate.get(), secondDate.get()))
        return false;
    firstDate->SetID(-1);
    firstDate->SetState(STATE_NEW);
    first = firstDate->m_nID;
    Add(firstDate.release());
    if (!secondDate->IsTextEmpty()) {
        secondDate->SetID(-1);
        secondDate->SetState(STATE_NEW);
        second = secondDate->m_nID;
        Add(secondDate.release());
    }
    return true;
}

std::wstring CDates::GetEarliestDateText() {
    std::wstring earliest = TodayDateText();
    // The earliest so far is read once each time it changes, not once for every date.
    CDate earliestFirst, earliestSecond;
    bool readable = DatePhraseToDates(earliest, &earliestFirst, &earliestSecond);
    for (std::size_t i = 0; i < m_arrItems.size(); ++i) {
        const CDate& date = *Item(i);
        // Deleted dates and dates without text are no dates of the family.
        if (date.IsDeleted() || date.IsTextEmpty())
            continue;
        // Only a date that is surely earlier wins; one that cannot be ordered against the
        // earliest so far (a month or day on one side only) would otherwise win by its place.
        if (!readable)
            continue;
        int order = CompareDates(&earliestFirst, &date);
        if (order == DATE_CMP_EQUAL)
            order = CompareDateTimes(earliestFirst, date);
        if (order == DATE_CMP_LATER) {
            earliest = date.GetDateText();
            earliestFirst.Clear();
            earliestSecond.Clear();
            readable = DatePhraseToDates(earliest, &earliestFirst, &earliestSecond);
        }
    }
    return earliest;
}
