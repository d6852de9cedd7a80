/*
 * Runs CDates against a real database file: saving, loading, reading tables of an older form,
 * cleaning up odd row values, loading the keyword lists, and merging edited copies back. Load and
 * Save each open the file anew, so what one test step reads has truly passed through the file.
 * Query looks at the stored rows directly, beside the model. Record states steer the work: a save
 * writes, deletes or drops records and leaves written ones unchanged. SetUp resets the identifier
 * counter because rows are addressed by fixed numbers from 1000 on.
 */
#include "model/dates/CDates.h"
#include "platform/db/CDatabaseFamily.h"
#include "platform/text/TextFields.h"
#include "tests/model/dates/DateTestWords.h"
#include "tests/support/ScratchDatabase.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The INSERT statements below name no columns, so their values depend on this column order.
constexpr const char* kFullTable =
    "CREATE TABLE [Dates] ([date_id] INTEGER PRIMARY KEY, [date_type_id] INTEGER, [date_format_id] INTEGER, "
    "[date] DATETIME, [date_text] STRING(255), [date_time] STRING(50), [calendar_type_id] INTEGER, "
    "[change_date] DATETIME)";
// Lacks the columns for relation, date text and time; the date itself is only in the DATETIME
// column.
constexpr const char* kOldTable =
    "CREATE TABLE [Dates] ([date_id] INTEGER PRIMARY KEY, [date_type_id] INTEGER, "
    "[date] DATETIME, [calendar_type_id] INTEGER, [change_date] DATETIME)";

class DatesTableTest : public DateWordsTest {
protected:
    void SetUp() override { ResetDateIDs(); }

    // EXPECT is used because an ASSERT cannot return from a function that yields a value. If
    // opening fails, the test goes on with the closed database.
    std::unique_ptr<CDatabaseFamily> OpenFile() {
        auto database = std::make_unique<CDatabaseFamily>();
        EXPECT_TRUE(database->Open(m_file.WidePath(), false));
        return database;
    }
    // The database object ends with the call, after the result has been computed, and so does not
    // stay open for later queries.
    bool Load(CDates& dates) {
        auto database = OpenFile();
        return dates.Load(database.get(), {});
    }
    bool Save(CDates& dates) {
        auto database = OpenFile();
        return dates.Save(database.get(), {});
    }
    std::string Query(const std::string& sql) const { return m_file.QueryValue(sql); }

    // The file is built from the folder, so the folder must be declared first; it is then also
    // destroyed last.
    ScratchFolder m_folder;
    ScratchDatabase m_file{m_folder};
};

TEST_F(DatesTableTest, RoundTripThroughTheFamilyFile) {
    ASSERT_TRUE(m_file.Execute(kFullTable));
    CDates dates;
    // The first number drawn after the reset is 1000, the next 1001; the queries below rely on
    // both.
    auto* first = new CDate(1);
    first->ParseDateText(L"1.5.1900");
    first->m_nDateTypeID = DATE_TYPE_ABOUT;
    first->m_nDateFormatID = DATE_FORMAT_FROM;
    first->SetTime(10, 30);
    first->m_nCalendarTypeID = 2;
    first->ForceState(STATE_NEW);
    dates.Add(first);
    auto* second = new CDate(1);
    second->ParseDateText(L"03.1910");
    second->m_nDateFormatID = DATE_FORMAT_TO;
    second->ForceState(STATE_NEW);
    dates.Add(second);
    ASSERT_TRUE(Save(dates));
    // A successful save resets the state and stamps the time of change on the object in memory,
    // not only in the row.
    EXPECT_EQ(first->GetState(), STATE_UNCHANGED);
    EXPECT_FALSE(first->m_dtChange.IsNull());
    EXPECT_EQ(Query("SELECT quote(date_text) FROM Dates WHERE date_id=1001"), "'03.1910'");
    // The default time "00:00" is stored as NULL, and a NULL time is read back as "00:00".
    EXPECT_EQ(Query("SELECT quote(date_time) FROM Dates WHERE date_id=1001"), "NULL");

    // The counter goes back to 1000 before loading, so the draw of 1002 further down can only come
    // from the identifiers that were read.
    ResetDateIDs();
    CDates loaded;
    ASSERT_TRUE(Load(loaded));
    ASSERT_EQ(loaded.GetCount(), 2);
    const CDate* back = loaded.GetLiveByID(1000);
    ASSERT_NE(back, nullptr);
    // The text was entered as "1.5.1900" and comes back padded, since loading brings a full date
    // into the form with zeros.
    EXPECT_EQ(back->GetDateText(), L"01.05.1900");
    EXPECT_EQ(back->m_nDateTypeID, DATE_TYPE_ABOUT);
    EXPECT_EQ(back->m_nDateFormatID, DATE_FORMAT_FROM);
    EXPECT_EQ(back->GetTimeText(), L"10:30");
    EXPECT_EQ(back->m_nCalendarTypeID, 2);
    EXPECT_EQ(back->m_nValidity, DATE_VALID);
    EXPECT_EQ(back->GetState(), STATE_UNCHANGED);
    EXPECT_EQ(back->m_dtChange, first->m_dtChange);
    EXPECT_EQ(loaded.GetLiveByID(1001)->GetTimeText(), L"00:00");
    EXPECT_EQ(loaded.GetLiveByID(1001)->m_nDateFormatID, DATE_FORMAT_TO);
    EXPECT_EQ(CDate(1).m_nID, 1002) << "loading raises the counter";

    // Emptied text and time are written empty, so the old date does not come back.
    CDate* edited = loaded.GetLiveByID(1000);
    edited->SetText(L"");
    ASSERT_TRUE(Save(loaded));
    // quote() turns NULL into the word NULL. Joining the bare columns would give NULL as a whole
    // and hide which of them was empty.
    EXPECT_EQ(Query("SELECT quote(date_text) || quote(date_time) FROM Dates WHERE date_id=1000"), "NULLNULL");
    CDates again;
    ASSERT_TRUE(Load(again));
    // The row of 1000 is still in the table, but without a date it is not loaded.
    EXPECT_EQ(again.GetCount(), 1);
    EXPECT_EQ(again.GetLiveByID(1000), nullptr);

    // A deleted record loses its row and leaves the collection.
    again.GetLiveByID(1001)->SetState(STATE_DELETED);
    ASSERT_TRUE(Save(again));
    EXPECT_EQ(again.GetCount(), 0);
    EXPECT_EQ(Query("SELECT count(*) FROM Dates WHERE date_id=1001"), "0");
}

TEST_F(DatesTableTest, OldTableFormIsReadAndCompleted) {
    ASSERT_TRUE(m_file.Execute(kOldTable));
    // Only 1500 and 1502 can be loaded: 1501 has no date and the third row has identifier 0. The
    // calendar 0 of row 1500 is read as 1, and its text is formed from the DATETIME value,
    // 1900-05-01 becoming 01.05.1900.
    ASSERT_TRUE(m_file.Execute({
        "INSERT INTO Dates VALUES (1500, 2, '1900-05-01 00:00:00', 0, '2020-01-02 03:04:05')",
        "INSERT INTO Dates VALUES (1501, NULL, NULL, NULL, NULL)",
        "INSERT INTO Dates VALUES (0, 1, '1901-01-01 00:00:00', 1, NULL)",
        "INSERT INTO Dates VALUES (1502, 1, '1850-02-03 00:00:00', 1, NULL)",
    }));
    CDates dates;
    ASSERT_TRUE(Load(dates));
    ASSERT_EQ(dates.GetCount(), 2) << "rows without identifier or any date are not read";
    CDate* date = dates.GetLiveByID(1500);
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(date->GetDateText(), L"01.05.1900");
    EXPECT_EQ(date->m_nDateTypeID, DATE_TYPE_ABOUT);
    EXPECT_EQ(date->m_nDateFormatID, DATE_FORMAT_NONE);
    EXPECT_EQ(date->m_nCalendarTypeID, 1);
    EXPECT_EQ(date->m_nValidity, DATE_VALID);
    EXPECT_EQ(date->GetState(), STATE_CHANGED) << "so that the next save writes its text";

    // The relation cannot be kept without its column, which no save adds.
    date->m_nDateFormatID = DATE_FORMAT_AFTER;
    // An emptied old-form date must not come back from the old column.
    dates.GetLiveByID(1502)->SetText(L"");
    // The save adds the missing text column, which the queries below read, but not the one for the
    // relation, so DATE_FORMAT_AFTER is lost.
    ASSERT_TRUE(Save(dates));
    EXPECT_EQ(Query("SELECT count(*) FROM pragma_table_info('Dates') WHERE name='date_format_id'"), "0");
    EXPECT_EQ(Query("SELECT date_text FROM Dates WHERE date_id=1500"), "01.05.1900");
    // The old column keeps its value for a date that still has one; for the emptied 1502 it is
    // cleared together with the text, or the next load would bring 1850 back.
    EXPECT_EQ(Query("SELECT date FROM Dates WHERE date_id=1500"), "1900-05-01 00:00:00");
    EXPECT_EQ(Query("SELECT quote(date_text) || quote(date) FROM Dates WHERE date_id=1502"), "NULLNULL");
    EXPECT_EQ(Query("SELECT date_text FROM Dates WHERE date_id=0"), "NULL")
        << "unread rows stay as they were";

    CDates loaded;
    ASSERT_TRUE(Load(loaded));
    ASSERT_EQ(loaded.GetCount(), 1);
    // The text now stands in its own column, so this load has nothing to complete and the record
    // starts unchanged.
    EXPECT_EQ(loaded.GetLiveByID(1500)->GetState(), STATE_UNCHANGED);
    EXPECT_EQ(loaded.GetLiveByID(1500)->m_nDateFormatID, DATE_FORMAT_NONE);
}

TEST_F(DatesTableTest, RowValuesAreNormalised) {
    ASSERT_TRUE(m_file.Execute(kFullTable));
    // SQLite keeps 'x' as text in an INTEGER column, so such a value can really occur; it is read
    // as calendar 1. Type 0 and a NULL relation become "none", and an empty time is read like a
    // missing one.
    ASSERT_TRUE(m_file.Execute({
        "INSERT INTO Dates VALUES (1000, 0, NULL, NULL, '1.5.1900', NULL, 'x', NULL)",
        "INSERT INTO Dates VALUES (1001, 3, 5, NULL, '01.01.2100', '', 3, NULL)",
    }));
    CDates dates;
    ASSERT_TRUE(Load(dates));
    const CDate* first = dates.GetLiveByID(1000);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetDateText(), L"01.05.1900");
    EXPECT_EQ(first->m_nDateTypeID, DATE_TYPE_NONE);
    EXPECT_EQ(first->m_nDateFormatID, DATE_FORMAT_NONE);
    EXPECT_EQ(first->m_nCalendarTypeID, 1);
    const CDate* future = dates.GetLiveByID(1001);
    ASSERT_NE(future, nullptr);
    // SetText would refuse a date in 2100 and empty the record; loading must not lose what is
    // already stored.
    EXPECT_EQ(future->m_nValidity, DATE_VALID) << "a stored date is taken as valid";
    EXPECT_EQ(future->m_nDateFormatID, DATE_FORMAT_BEFORE);
    EXPECT_EQ(future->GetTimeText(), L"00:00");
}

TEST_F(DatesTableTest, RecordsWithoutRowsAreDropped) {
    CDates dates;
    // Made without an argument, this date has identifier 0 and cannot be given a row, so the save
    // drops it although it is new and has a text.
    auto* noID = new CDate();
    noID->ParseDateText(L"1900");
    noID->ForceState(STATE_NEW);
    dates.Add(noID);
    auto* deleted = new CDate(1);
    deleted->ForceState(STATE_DELETED);
    dates.Add(deleted);
    auto* kept = new CDate(1);
    kept->ParseDateText(L"1910");
    // Marked changed, not new, although there is no row to update: the save must insert one all
    // the same.
    kept->ForceState(STATE_CHANGED);
    dates.Add(kept);
    ASSERT_TRUE(Save(dates)) << "the table is created when missing";
    ASSERT_EQ(dates.GetCount(), 1);
    // The same object stays in the collection, so pointers held by callers remain valid for kept
    // records.
    EXPECT_EQ(dates.GetAt(0), kept);
    EXPECT_EQ(dates.GetLiveByID(kept->m_nID), kept);
    EXPECT_EQ(Query("SELECT count(*) FROM Dates"), "1");
    EXPECT_EQ(
        Query("SELECT count(*) FROM pragma_table_info('Dates') WHERE name IN ('date_text', 'date_time')"),
        "2");
}

TEST_F(DatesTableTest, KeywordLists) {
    // The formats table uses the column names of the types table. The rows are inserted as 2, 0, 1
    // to show that the list is ordered by identifier and leaves out 0; a NULL name becomes an
    // empty one.
    ASSERT_TRUE(m_file.Execute({
        "CREATE TABLE DATE_TYPES (date_type_id INTEGER, date_type STRING(50), change_date DATETIME)",
        "CREATE TABLE DATE_FORMATS (date_type_id INTEGER, date_type STRING(50), change_date DATETIME)",
        "INSERT INTO DATE_TYPES VALUES (2, 'about', NULL)",
        "INSERT INTO DATE_TYPES VALUES (0, 'nothing', NULL)",
        "INSERT INTO DATE_TYPES VALUES (1, NULL, '2001-02-03 00:00:00')",
    }));
    auto database = OpenFile();
    IFamilyGroup::TypeArray types, formats;
    EXPECT_FALSE(LoadDateFormats(database.get(), formats)) << "an empty table is a failure";
    EXPECT_TRUE(formats.empty());
    EXPECT_FALSE(LoadDateTypes(nullptr, types));
    ASSERT_TRUE(LoadDateTypes(database.get(), types));
    ASSERT_EQ(types.size(), 2u);
    EXPECT_EQ(types[0]->m_nID, 1);
    EXPECT_EQ(types[0]->GetName(), L"");
    EXPECT_FALSE(types[0]->m_dtChange.IsNull());
    EXPECT_EQ(types[1]->GetName(), L"about");
    EXPECT_EQ(types[1]->m_bSystemType, 1);

    CDates dates;
    // The collection is only lent the list. IndexOfType gives a position, so identifier 2 is found
    // at index 1, and -1 means that it is not there.
    dates.m_pDateTypes = &types;
    EXPECT_EQ(dates.IndexOfType(2), 1);
    EXPECT_EQ(dates.IndexOfType(7), -1);
    EXPECT_EQ(dates.GetTypeName(2), L"about");
    EXPECT_EQ(dates.GetTypeName(7), L"");
    EXPECT_EQ(m_words.m_dates.GetFormatName(5), L"before");
    EXPECT_EQ(m_words.m_dates.GetFormatName(6), L"");
    // The list holds plain pointers, so the loaded types have to be deleted here.
    for (CType* type : types)
        delete type;
}

TEST_F(DatesTableTest, MergeOfEditedCopies) {
    CDates family;
    auto* stored = new CDate(1);
    stored->ParseDateText(L"1900");
    family.Add(stored);

    CDates edited;
    auto* copy = new CDate();
    // The copy takes over the identifier of the stored date, which is how the merge finds its
    // counterpart.
    copy->CopyFrom(stored);
    copy->ParseDateText(L"1901");
    copy->SetState(STATE_CHANGED);
    edited.Add(copy);
    auto* added = new CDate(1);
    added->ParseDateText(L"1950");
    added->ForceState(STATE_NEW);
    edited.Add(added);
    // Neither changed nor new, so the merge must not bring it into the family although its
    // identifier is unknown there.
    auto* unchanged = new CDate(1);
    edited.Add(unchanged);

    family.SynchronizeFrom(&edited);
    ASSERT_EQ(family.GetCount(), 2);
    // The stored object itself receives the new year, so it is updated in place and not replaced
    // by the copy.
    EXPECT_EQ(stored->m_nYear, 1901);
    EXPECT_EQ(stored->GetState(), STATE_CHANGED);
    EXPECT_EQ(family.GetLiveByID(added->m_nID)->m_nYear, 1950);
    EXPECT_EQ(family.GetLiveByID(unchanged->m_nID), nullptr);
}

} // namespace
