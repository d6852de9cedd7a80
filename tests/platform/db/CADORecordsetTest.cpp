#include "platform/core/Utf8.h"
#include "platform/db/CADORecordset.h"
#include "platform/db/CADODatabase.h"
#include "platform/db/CDatabaseFamily.h"
#include "platform/db/CRowColumns.h"
#include "tests/support/ScratchDatabase.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A family file with a persons table of three rows and an empty names table.
class RecordsetTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(file.Execute({
            "CREATE TABLE [Individuals] ([individual_id] INTEGER PRIMARY KEY, [gender_id] INTEGER, "
            "[first_name] STRING(255), [zip] STRING(255), [change_date] DATETIME)",
            "CREATE TABLE [INDIVIDUAL_NAMES] ([name_id] INTEGER PRIMARY KEY, [surname] STRING(255))",
            "INSERT INTO Individuals VALUES (1001, 1, 'Anna', NULL, NULL)",
            "INSERT INTO Individuals VALUES (1002, NULL, 'Bert', '12', '2020-01-02 03:04:05')",
            "INSERT INTO Individuals VALUES (1003, 2, NULL, 'x', 'not a date')",
        }));
        ASSERT_TRUE(db.Open(file.WidePath(), false));
        persons = db.OpenTable("individuals");
        ASSERT_TRUE(persons);
    }

    // Batched new rows, one of them with the key of a row in the table; none is written yet.
    void QueueRowsWithATakenKey() {
        persons->SetBatchInserts(true);
        for (int id : {2001, 2002, 1002, 2003}) {
            ASSERT_TRUE(persons->AddNew());
            persons->SetFieldInt("individual_id", id);
            ASSERT_TRUE(persons->Update()) << id; // only queued
        }
    }

    std::vector<int> WalkIds(CADORecordset& rs) {
        std::vector<int> ids;
        rs.MoveFirst();
        while (!rs.IsEof()) {
            int id = 0;
            EXPECT_TRUE(rs.GetFieldInt("individual_id", id));
            ids.push_back(id);
            EXPECT_TRUE(rs.MoveNext());
        }
        return ids;
    }

    std::string Stored(const std::string& column, int id) {
        return file.QueryValue("SELECT typeof(" + column + ") || ':' || quote(" + column +
                               ") FROM Individuals WHERE individual_id = " + std::to_string(id));
    }

    ScratchFolder folder;
    ScratchDatabase file{folder};
    CDatabaseFamily db;
    std::unique_ptr<CADORecordset> persons;
};

} // namespace

TEST_F(RecordsetTest, WalksRowsAndReadsTypedFields) {
    EXPECT_EQ(WalkIds(*persons), (std::vector<int>{1001, 1002, 1003}));

    persons->MoveFirst();
    int gender = -1;
    std::wstring name;
    double date = -1;
    EXPECT_TRUE(persons->GetFieldString("FIRST_NAME", name));
    EXPECT_EQ(name, L"Anna");
    EXPECT_TRUE(persons->GetFieldString("zip", name)); // NULL reads as the empty text
    EXPECT_EQ(name, L"");
    EXPECT_FALSE(persons->GetFieldDate("change_date", date)); // NULL is no date
    EXPECT_EQ(date, 0);
    EXPECT_FALSE(persons->GetFieldInt("no_such_column", gender));
    EXPECT_FALSE(persons->HasField("no_such_column"));
    EXPECT_TRUE(persons->HasField("Change_Date"));

    persons->MoveNext();
    EXPECT_FALSE(persons->GetFieldInt("gender_id", gender)); // NULL is no number
    EXPECT_EQ(gender, 0);
    EXPECT_TRUE(persons->GetFieldInt("zip", gender)); // a text holding a number converts
    EXPECT_EQ(gender, 12);
    EXPECT_TRUE(persons->GetFieldDate("change_date", date));
    EXPECT_DOUBLE_EQ(date, 43832 + (3 * 3600 + 4 * 60 + 5) / 86400.0);

    persons->MoveNext();
    EXPECT_FALSE(persons->GetFieldInt("zip", gender));
    EXPECT_FALSE(persons->GetFieldDate("change_date", date));
    persons->MoveNext();
    EXPECT_TRUE(persons->IsEof());
    EXPECT_FALSE(persons->MoveNext());
    EXPECT_FALSE(persons->GetFieldString("first_name", name));
}

// Reading by position gives what reading by name gives, row after row; a position that names no
// column reads nothing.
TEST_F(RecordsetTest, FieldsReadByPositionAsByName) {
    persons->MoveFirst();
    const int gender = persons->GetColumnPosition("gender_id");
    const int zip = persons->GetColumnPosition("zip");
    for (; !persons->IsEof(); persons->MoveNext()) {
        for (const auto& [position, name] : {std::pair{gender, "gender_id"}, std::pair{zip, "zip"}}) {
            int byName = -1, byPosition = -1;
            EXPECT_EQ(persons->GetFieldIntAt(position, byPosition), persons->GetFieldInt(name, byName));
            EXPECT_EQ(byPosition, byName);
        }
        const int first = persons->GetColumnPosition("first_name");
        std::string_view byName, byPosition, zipText;
        EXPECT_EQ(persons->GetFieldUtf8At(first, byPosition), persons->GetFieldUtf8("first_name", byName));
        EXPECT_EQ(byPosition, byName);
        EXPECT_TRUE(persons->GetFieldUtf8At(persons->GetColumnPosition("gender_id"), zipText));
        EXPECT_EQ(byPosition, byName) << "a number's text read after it is its own";
        int value = -1;
        EXPECT_FALSE(persons->GetFieldIntAt(-1, value));
        EXPECT_EQ(value, 0);
        EXPECT_FALSE(persons->GetFieldIntAt(5, value)) << "one past the last column";
        EXPECT_FALSE(persons->GetFieldUtf8At(5, byPosition));
        EXPECT_TRUE(byPosition.empty());
    }
    int value = -1;
    EXPECT_FALSE(persons->GetFieldIntAt(gender, value)) << "no row";
}

// A text read as UTF-8 is the stored bytes; a number its text, each column's text its own, so
// that the texts of one row can be read one after another and used together.
TEST_F(RecordsetTest, FieldsReadAsUtf8) {
    ASSERT_TRUE(file.Execute({"INSERT INTO Individuals VALUES (1004, 7, 'J\xC3\xBCrgen', 2.5, NULL)"}));
    persons = db.OpenTable("Individuals");
    ASSERT_TRUE(persons);
    for (persons->MoveFirst(); !persons->IsEof(); persons->MoveNext()) {
        int id = 0;
        if (persons->GetFieldInt("individual_id", id) && id == 1004)
            break;
    }
    std::string_view name, zip, gender, date, missing = "x";
    EXPECT_TRUE(persons->GetFieldUtf8("first_name", name));
    EXPECT_TRUE(persons->GetFieldUtf8("zip", zip));
    EXPECT_TRUE(persons->GetFieldUtf8("gender_id", gender));
    EXPECT_TRUE(persons->GetFieldUtf8("change_date", date));
    EXPECT_FALSE(persons->GetFieldUtf8("no_such_column", missing));
    EXPECT_EQ(name, "J\xC3\xBCrgen");
    EXPECT_EQ(zip, "2.5");
    EXPECT_EQ(gender, "7");
    EXPECT_EQ(date, ""); // NULL reads as the empty text
    EXPECT_EQ(missing, "");
}

// Every kind of stored value reads as what it holds: a real number as the nearest whole number
// (half to even), a blob as its bytes.
TEST_F(RecordsetTest, EveryKindOfValueReadsAsStored) {
    ASSERT_TRUE(file.Execute({"INSERT INTO Individuals VALUES (1005, 3.0, X'4A6F', 2.5, NULL)"}));
    persons = db.OpenTable("Individuals");
    ASSERT_TRUE(persons);
    persons->MoveFirst();
    int id = 0;
    while (!persons->IsEof() && (!persons->GetFieldInt("individual_id", id) || id != 1005))
        persons->MoveNext();
    ASSERT_EQ(id, 1005);
    int gender = 0, zip = 0;
    EXPECT_TRUE(persons->GetFieldIntAt(persons->GetColumnPosition("gender_id"), gender));
    EXPECT_EQ(gender, 3);
    EXPECT_TRUE(persons->GetFieldInt("zip", zip));
    EXPECT_EQ(zip, 2);
    std::string_view bytes;
    std::wstring text;
    EXPECT_TRUE(persons->GetFieldUtf8("first_name", bytes));
    EXPECT_EQ(bytes, "Jo");
    EXPECT_TRUE(persons->GetFieldString("first_name", text));
    EXPECT_EQ(text, L"Jo");
}

// Rows mostly share one change date; each row still reads its own.
TEST_F(RecordsetTest, EveryRowReadsItsOwnDate) {
    ASSERT_TRUE(file.Execute(
        {"DELETE FROM Individuals",
         "INSERT INTO Individuals (individual_id, change_date) VALUES (1, '2020-01-02 03:04:05'), "
         "(2, '2020-01-02 03:04:05'), (3, '2020-01-03 03:04:05'), (4, 'not a date'), "
         "(5, '2020-01-02 03:04:05'), (6, NULL), (7, '2019-12-31 12:00:00'), (8, '2020-01-02 03:04:05')"}));
    persons = db.OpenTable("Individuals");
    ASSERT_TRUE(persons);
    const double day = 43832 + (3 * 3600 + 4 * 60 + 5) / 86400.0;
    const struct {
        bool read;
        double value;
    } expected[] = {{true, day}, {true, day}, {true, day + 1}, {false, 0},
                    {true, day}, {false, 0},  {true, 43830.5}, {true, day}};
    persons->MoveFirst();
    for (const auto& row : expected) {
        ASSERT_FALSE(persons->IsEof());
        double date = -1;
        EXPECT_EQ(persons->GetFieldDate("change_date", date), row.read);
        EXPECT_DOUBLE_EQ(date, row.value);
        persons->MoveNext();
    }
    EXPECT_TRUE(persons->IsEof());
}

TEST_F(RecordsetTest, EmptyTextsAreStoredAsNullAndNumberLikeTextsStayText) {
    ASSERT_TRUE(persons->AddNew());
    EXPECT_TRUE(persons->SetFieldInt("individual_id", 1004));
    EXPECT_TRUE(persons->SetFieldString("first_name", L""));
    EXPECT_TRUE(persons->SetFieldString("zip", L"01234"));
    ASSERT_TRUE(persons->Update());
    ASSERT_TRUE(persons->AddNew());
    persons->SetFieldInt("individual_id", 1005);
    persons->SetFieldString("first_name", L"Zoë");
    persons->SetFieldString("zip", L"05.1900");
    ASSERT_TRUE(persons->Update());

    EXPECT_EQ(Stored("first_name", 1004), "null:NULL");
    EXPECT_EQ(Stored("zip", 1004), "text:'01234'");
    EXPECT_EQ(Stored("zip", 1005), "text:'05.1900'");
    EXPECT_EQ(Stored("first_name", 1005), "text:'Zoë'");

    ASSERT_TRUE(persons->SetFilter("([individual_id]=1005)"));
    std::wstring text;
    EXPECT_TRUE(persons->GetFieldString("zip", text));
    EXPECT_EQ(text, L"05.1900");
    EXPECT_TRUE(persons->GetFieldString("first_name", text));
    EXPECT_EQ(text, L"Zoë");
}

TEST_F(RecordsetTest, SettersWriteOnlyIntoAPendingRow) {
    EXPECT_FALSE(persons->SetFieldInt("gender_id", 2));
    EXPECT_FALSE(persons->SetFieldString("first_name", L"x"));
    EXPECT_FALSE(persons->SetFieldDate("change_date", 1000.0));
    EXPECT_TRUE(persons->Update()); // nothing pending

    ASSERT_TRUE(persons->Edit());
    EXPECT_FALSE(persons->SetFieldInt("no_such_column", 1));
    EXPECT_FALSE(persons->SetFieldDate("change_date", 1e9)); // no date
    EXPECT_TRUE(persons->SetFieldString("first_name", L"Anne"));
    ASSERT_TRUE(persons->Update());
    EXPECT_EQ(persons->GetEditStatus(), CADORecordset::dbEditNone);
    EXPECT_FALSE(persons->SetFieldString("first_name", L"again"));

    EXPECT_EQ(Stored("first_name", 1001), "text:'Anne'");
    EXPECT_EQ(Stored("gender_id", 1001), "integer:1"); // columns not given keep their values

    // Moving off a pending row writes it, as a move off an edited row does.
    ASSERT_TRUE(persons->AddNew());
    persons->SetFieldInt("individual_id", 1004);
    ASSERT_TRUE(persons->MoveFirst());
    EXPECT_EQ(persons->GetEditStatus(), CADORecordset::dbEditNone);
    EXPECT_EQ(WalkIds(*persons), (std::vector<int>{1001, 1002, 1003, 1004}));
}

TEST_F(RecordsetTest, CountingPutsTheCursorBackOnTheFirstRow) {
    persons->MoveFirst();
    while (!persons->IsEof())
        persons->MoveNext();
    EXPECT_EQ(persons->GetRecordCount(), 3u);
    EXPECT_FALSE(persons->IsEof());
    int id = 0;
    persons->GetFieldInt("individual_id", id);
    EXPECT_EQ(id, 1001);

    auto names = db.OpenTable("INDIVIDUAL_NAMES");
    ASSERT_TRUE(names);
    EXPECT_EQ(names->GetRecordCount(), 0u);
    EXPECT_TRUE(names->IsEof());
}

TEST_F(RecordsetTest, FilterNarrowsTheRowsAndBindsItsValues) {
    ASSERT_TRUE(persons->SetFilter("([individual_id]=1002)"));
    EXPECT_EQ(persons->GetRecordCount(), 1u);
    EXPECT_EQ(WalkIds(*persons), (std::vector<int>{1002}));

    ASSERT_TRUE(persons->SetFilter("([individual_id]=4711)"));
    EXPECT_EQ(persons->GetRecordCount(), 0u);
    EXPECT_TRUE(persons->IsEof());

    ASSERT_TRUE(persons->SetFilter("([gender_id]=2 AND [zip]='x')"));
    EXPECT_EQ(WalkIds(*persons), (std::vector<int>{1003}));

    // Refused filters leave the one before in place.
    EXPECT_FALSE(persons->SetFilter("([no_such]=1)"));
    EXPECT_FALSE(persons->SetFilter("[individual_id]=1 OR 1=1"));
    EXPECT_FALSE(persons->SetFilter("[zip]='x'); DROP TABLE Individuals; --"));
    EXPECT_EQ(WalkIds(*persons), (std::vector<int>{1003}));
    EXPECT_EQ(file.QueryValue("SELECT count(*) FROM Individuals"), "3");

    ASSERT_TRUE(persons->SetFilter(""));
    EXPECT_EQ(persons->GetRecordCount(), 3u);
}

// The way a collection writes its records: filter on the key, count, then edit, add or delete.
TEST_F(RecordsetTest, KeyedSaveEditsAddsAndDeletesRows) {
    auto save = [&](int id, const wchar_t* name, bool deleted) {
        EXPECT_TRUE(persons->SetFilter("([individual_id]=" + std::to_string(id) + ")"));
        EXPECT_TRUE(persons->Update());
        bool exists = persons->GetRecordCount() != 0;
        bool ok = true;
        if (deleted) {
            if (exists)
                ok = persons->Delete();
        } else {
            ok = exists ? persons->Edit() : persons->AddNew();
            persons->SetFieldInt("individual_id", id);
            persons->SetFieldString("first_name", name);
            persons->SetFieldDate("change_date", 45000.5);
            ok = persons->Update() && ok;
        }
        EXPECT_TRUE(persons->SetFilter(""));
        return ok && persons->Update();
    };
    EXPECT_TRUE(save(1002, L"Berta", false));
    EXPECT_TRUE(save(1009, L"Neu", false));
    EXPECT_TRUE(save(1001, nullptr, true));
    EXPECT_TRUE(save(4711, nullptr, true)); // no row: nothing to do

    EXPECT_EQ(WalkIds(*persons), (std::vector<int>{1002, 1003, 1009}));
    EXPECT_EQ(Stored("first_name", 1002), "text:'Berta'");
    EXPECT_EQ(Stored("change_date", 1009), "text:'2023-03-15 12:00:00'");
}

// A save writes rows one after the other, naming columns in any order and case and repeating
// dates: every row gets its own values.
TEST_F(RecordsetTest, RowsWrittenInTurnKeepTheirOwnDatesAndColumns) {
    struct Row {
        int id;
        double date;
        const char* stored;
    };
    const Row rows[] = {{2001, 45000.5, "text:'2023-03-15 12:00:00'"},
                        {2002, 45000.5, "text:'2023-03-15 12:00:00'"},
                        {2003, 45001.0, "text:'2023-03-16 00:00:00'"},
                        {2004, 45000.5, "text:'2023-03-15 12:00:00'"}};
    for (const Row& row : rows) {
        ASSERT_TRUE(persons->AddNew());
        EXPECT_FALSE(persons->SetFieldDate("change_date", 1e9)); // no date: the next one is still made
        EXPECT_TRUE(persons->SetFieldDate("CHANGE_DATE", row.date));
        EXPECT_TRUE(persons->SetFieldString("first_name", L"N" + std::to_wstring(row.id)));
        EXPECT_TRUE(persons->SetFieldInt("Individual_ID", row.id));
        EXPECT_TRUE(persons->SetFieldInt("gender_id", 2));
        ASSERT_TRUE(persons->Update());
    }
    for (const Row& row : rows) {
        EXPECT_EQ(Stored("change_date", row.id), row.stored) << row.id;
        EXPECT_EQ(Stored("first_name", row.id), "text:'N" + std::to_string(row.id) + "'");
        EXPECT_EQ(Stored("gender_id", row.id), "integer:2");
    }
}

TEST_F(RecordsetTest, FailedWritesReportFalseAndChangeNothing) {
    // A key that is taken.
    ASSERT_TRUE(persons->AddNew());
    persons->SetFieldInt("individual_id", 1001);
    persons->SetFieldString("first_name", L"Doppelt");
    EXPECT_FALSE(persons->Update());
    EXPECT_EQ(persons->GetEditStatus(), CADORecordset::dbEditNone);
    EXPECT_FALSE(persons->GetLastErrorString().empty());
    EXPECT_EQ(Stored("first_name", 1001), "text:'Anna'");

    // A row that vanished between positioning and writing.
    ASSERT_TRUE(persons->SetFilter("([individual_id]=1003)"));
    ASSERT_TRUE(persons->Edit());
    ASSERT_TRUE(db.Execute("DELETE FROM Individuals WHERE individual_id = 1003"));
    persons->SetFieldString("first_name", L"Geist");
    EXPECT_FALSE(persons->Update());
    EXPECT_EQ(file.QueryValue("SELECT count(*) FROM Individuals"), "2");

    // Editing without a current row fails at the latest when writing.
    ASSERT_TRUE(persons->SetFilter("([individual_id]=4711)"));
    EXPECT_FALSE(persons->Edit());
    persons->SetFieldString("first_name", L"Niemand");
    EXPECT_FALSE(persons->Update());
    EXPECT_FALSE(persons->Delete());
}

TEST_F(RecordsetTest, DeletingDuringAWalkGoesOnWithTheNextRow) {
    std::vector<int> seen;
    persons->MoveFirst();
    while (!persons->IsEof()) {
        int id = 0;
        persons->GetFieldInt("individual_id", id);
        seen.push_back(id);
        if (id == 1002) {
            EXPECT_TRUE(persons->Delete());
            EXPECT_FALSE(persons->IsEof()); // the deleted row stays current until the move
            EXPECT_FALSE(persons->GetFieldInt("individual_id", id));
            EXPECT_FALSE(persons->Delete());
        }
        persons->MoveNext();
    }
    EXPECT_EQ(seen, (std::vector<int>{1001, 1002, 1003}));
    EXPECT_EQ(WalkIds(*persons), (std::vector<int>{1001, 1003}));
}

TEST_F(RecordsetTest, EditingEveryRowDuringAWalkVisitsEachOnce) {
    // A second cursor on the same table writes meanwhile, as the column fill and a save do.
    auto writer = db.OpenTable("Individuals");
    ASSERT_TRUE(writer);
    int visited = 0;
    persons->MoveFirst();
    while (!persons->IsEof()) {
        ++visited;
        ASSERT_TRUE(persons->Edit());
        persons->SetFieldInt("gender_id", 9);
        ASSERT_TRUE(persons->Update());
        ASSERT_TRUE(writer->AddNew());
        writer->SetFieldInt("individual_id", 2000 + visited);
        ASSERT_TRUE(writer->Update());
        if (visited > 3)
            break;
        persons->MoveNext();
    }
    EXPECT_EQ(visited, 3 + 1); // the three rows, then the first row the writer added
    EXPECT_EQ(file.QueryValue("SELECT count(*) FROM Individuals WHERE gender_id = 9"), "4");
}

TEST_F(RecordsetTest, OpenRefusesWhatIsNotATable) {
    CADORecordset rs(db.GetDatabase());
    EXPECT_FALSE(rs.Open("Individuals", 5));
    EXPECT_FALSE(rs.Open("Individuals", CADORecordset::openStoredProc));
    EXPECT_FALSE(rs.Open("NoSuchTable", CADORecordset::openTable));
    EXPECT_FALSE(rs.Open("SELECT * FROM Individuals", CADORecordset::openQuery));
    EXPECT_FALSE(rs.IsOpen());
    EXPECT_TRUE(rs.IsEof());
    EXPECT_EQ(rs.GetRecordCount(), 0u);
    EXPECT_FALSE(rs.AddNew());
    EXPECT_TRUE(rs.Open("  Individuals", CADORecordset::openUnknown));
    EXPECT_EQ(rs.GetQuery(), "Individuals");
    EXPECT_EQ(rs.GetRecordCount(), 3u);
}

TEST_F(RecordsetTest, ARecordsetOutlivingItsDatabaseFailsQuietly) {
    persons->MoveFirst();
    ASSERT_TRUE(persons->AddNew());
    persons->SetFieldInt("individual_id", 1010);
    db.Close();
    EXPECT_FALSE(persons->IsOpen());
    EXPECT_FALSE(persons->Update());
    EXPECT_TRUE(persons->IsEof());
    EXPECT_FALSE(persons->MoveNext());
    EXPECT_EQ(persons->GetRecordCount(), 0u);
    EXPECT_FALSE(persons->SetFilter(""));
    persons.reset();
    EXPECT_EQ(file.QueryValue("SELECT count(*) FROM Individuals"), "3");
}

// Batched new rows: many rows of mixed columns, with a row of no columns, a look-up and a read
// in between, land in the order written, each with its own values, the text ones as NULL where
// empty; the cursor stands on the last row once they are written.
TEST_F(RecordsetTest, BatchedRowsLandInOrderWithTheirOwnValues) {
    persons->SetBatchInserts(true);
    auto add = [&](int id, bool named) {
        ASSERT_TRUE(persons->AddNew());
        EXPECT_TRUE(persons->SetFieldInt("individual_id", id));
        if (named) {
                EXPECT_TRUE(persons->SetFieldString("first_name", id % 3 ? L"N" + std::to_wstring(id) : L""));
        }
        ASSERT_TRUE(persons->Update());
    };
    for (int id = 2000; id < 2100; ++id)
        add(id, id < 2050 || id >= 2060);
    // A row without any value takes the next key after the rows queued before it.
    ASSERT_TRUE(persons->AddNew());
    ASSERT_TRUE(persons->Update());
    add(3000, true);
    // A look-up sees every row written so far.
    ASSERT_TRUE(persons->SetFilter("([individual_id]=2099)"));
    EXPECT_EQ(persons->GetRecordCount(), 1U);
    ASSERT_TRUE(persons->SetFilter(""));
    add(3001, true);
    std::wstring name;
    EXPECT_TRUE(persons->GetFieldString("first_name", name));
    EXPECT_EQ(name, L"N3001");
    persons->SetBatchInserts(false);

    EXPECT_EQ(file.QueryValue("SELECT count(*) FROM Individuals"), "106");
    EXPECT_EQ(file.QueryValue("SELECT group_concat(individual_id) FROM (SELECT individual_id FROM Individuals "
                              "WHERE individual_id > 2098 ORDER BY rowid)"),
              "2099,2100,3000,3001");
    for (int id : {2001, 2002, 2003, 2055, 2061, 2099, 3000})
        EXPECT_EQ(Stored("first_name", id), id >= 2050 && id < 2060 ? "null:NULL"
                                            : id % 3                ? "text:'N" + std::to_string(id) + "'"
                                                                    : "null:NULL")
            << id;
}

// A batched row keeps its values while the rows queued before it are written (by a count, or
// because batching begins only after the row was started), reads them back while pending, and
// a row's place in the queue, reused batch after batch, never lends it the values of an earlier
// row: a NULL over an old text, a short text over a long one, texts beyond ASCII.
TEST_F(RecordsetTest, ABatchedRowKeepsItsValuesWhateverIsWrittenBeforeIt) {
    persons->SetBatchInserts(true);
    ASSERT_TRUE(persons->AddNew());
    ASSERT_TRUE(persons->SetFieldInt("individual_id", 2000));
    ASSERT_TRUE(persons->Update());
    ASSERT_TRUE(persons->AddNew());
    ASSERT_TRUE(persons->SetFieldInt("individual_id", 2001));
    ASSERT_TRUE(persons->SetFieldString("first_name", L"Z\u00FCrich \u20AC \U0001F600"));
    ASSERT_TRUE(persons->FlushInserts()); // writes 2000 only
    ASSERT_TRUE(persons->SetFieldString("zip", L"9"));
    std::wstring name;
    EXPECT_TRUE(persons->GetFieldString("first_name", name));
    EXPECT_EQ(name, L"Z\u00FCrich \u20AC \U0001F600");
    ASSERT_TRUE(persons->Update());
    persons->SetBatchInserts(false);
    ASSERT_TRUE(persons->AddNew());
    ASSERT_TRUE(persons->SetFieldInt("individual_id", 2002));
    ASSERT_TRUE(persons->SetFieldString("zip", L"a longer text than the next"));
    persons->SetBatchInserts(true);
    ASSERT_TRUE(persons->Update());
    // Whole batches over the same places, where a value is now the one the place held in the
    // batch before, now another of the same length, now NULL over a text and back.
    auto accents = [](int id) { return id % 3 == 0 ? std::wstring() : std::wstring(id % 7 + 1, L'\u00E9'); };
    for (int id = 3000; id < 3100; ++id) {
        ASSERT_TRUE(persons->AddNew());
        ASSERT_TRUE(persons->SetFieldInt("individual_id", id));
        ASSERT_TRUE(persons->SetFieldInt("gender_id", id % 4 == 0 ? 2 : 1));
        ASSERT_TRUE(persons->SetFieldString("first_name", accents(id)));
        ASSERT_TRUE(persons->SetFieldString("zip", id % 2 ? L"odd" : L"z" + std::to_wstring(id)));
        ASSERT_TRUE(persons->Update());
    }
    persons->SetBatchInserts(false);

    EXPECT_EQ(Stored("first_name", 2000), "null:NULL");
    EXPECT_EQ(Stored("first_name", 2001), "text:'Z\xC3\xBCrich \xE2\x82\xAC \xF0\x9F\x98\x80'");
    EXPECT_EQ(Stored("zip", 2001), "text:'9'");
    EXPECT_EQ(Stored("zip", 2002), "text:'a longer text than the next'");
    EXPECT_EQ(Stored("first_name", 2002), "null:NULL");
    for (int id = 3000; id < 3100; ++id) {
        const std::string name = ToUtf8(accents(id));
        EXPECT_EQ(Stored("first_name", id), name.empty() ? "null:NULL" : "text:'" + name + "'") << id;
        // quote() ends a text at a zero byte: the bytes stored are counted too.
        EXPECT_EQ(file.QueryValue("SELECT coalesce(length(CAST(first_name AS BLOB)), 0) FROM Individuals "
                                  "WHERE individual_id = " + std::to_string(id)),
                  std::to_string(name.size()))
            << id;
        EXPECT_EQ(Stored("zip", id), id % 2 ? "text:'odd'" : "text:'z" + std::to_string(id) + "'") << id;
        EXPECT_EQ(Stored("gender_id", id), id % 4 == 0 ? "integer:2" : "integer:1") << id;
    }
}

// A batch that cannot be written (a taken key among its rows) fails the call that writes it and
// leaves none of its rows; the rows of an earlier batch are written.
TEST_F(RecordsetTest, ABatchThatFailsLeavesNoneOfItsRows) {
    QueueRowsWithATakenKey();
    EXPECT_FALSE(persons->FlushInserts());
    EXPECT_FALSE(persons->GetLastErrorString().empty());
    EXPECT_EQ(file.QueryValue("SELECT count(*) FROM Individuals"), "3");
    // The queue is gone with the failure; the cursor goes on writing.
    EXPECT_TRUE(persons->FlushInserts());
    ASSERT_TRUE(persons->AddNew());
    persons->SetFieldInt("individual_id", 2004);
    ASSERT_TRUE(persons->Update());
    EXPECT_TRUE(persons->SetFilter(""));
    EXPECT_EQ(persons->GetRecordCount(), 4U);
}

// Batched rows keep the keys they were given, whether a key follows the largest one of the
// table or not (a gap, a key below it, over batches, from an empty table or after rows), and in
// a table whose primary key is no rowid (descending, not declared INTEGER, of two columns), where
// the engine would make no key of its own.
TEST_F(RecordsetTest, BatchedRowsKeepTheirKeys) {
    ASSERT_TRUE(file.Execute({
        "CREATE TABLE [Rowid] ([id] INTEGER, [x] INTEGER, PRIMARY KEY ([id]))",
        "CREATE TABLE [Descending] ([id] INTEGER PRIMARY KEY DESC, [x] INTEGER)",
        "CREATE TABLE [Whole] ([id] INT PRIMARY KEY, [x] INTEGER)",
        "CREATE TABLE [Pair] ([id] INTEGER, [x] INTEGER, PRIMARY KEY ([id], [x]))",
        // Rows once written and deleted again: the engine's own keys would start after them.
        "CREATE TABLE [Counting] ([id] INTEGER PRIMARY KEY AUTOINCREMENT, [x] INTEGER)",
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200) "
        "INSERT INTO [Counting] SELECT i, i FROM n",
        "DELETE FROM [Counting]",
    }));
    std::vector<int> keys = {1, 2, 3, 7, 8, 5, 9, -4, 10};
    for (int key = 11; key < 80; ++key)
        keys.push_back(key == 40 ? 90 : key);
    std::vector<int> sorted = keys;
    std::sort(sorted.begin(), sorted.end());
    std::string expected;
    for (int key : sorted)
        expected += (expected.empty() ? "" : ",") + std::to_string(key);

    for (const std::string table : {"Rowid", "Descending", "Whole", "Pair", "Counting", "Individuals"}) {
        SCOPED_TRACE(table);
        std::unique_ptr<CADORecordset> cursor = db.OpenTable(table);
        ASSERT_TRUE(cursor);
        // The persons' table holds rows up to 1003 already.
        const bool persons = table == "Individuals";
        const std::string key = persons ? "individual_id" : "id";
        const std::string value = persons ? "gender_id" : "x";
        const int base = persons ? 1003 : 0;
        cursor->SetBatchInserts(true);
        for (int k : keys) {
            ASSERT_TRUE(cursor->AddNew());
            ASSERT_TRUE(cursor->SetFieldInt(key, base + k));
            ASSERT_TRUE(cursor->SetFieldInt(value, k));
            ASSERT_TRUE(cursor->Update());
        }
        ASSERT_TRUE(cursor->FlushInserts());
        cursor.reset();
        // Each row holds its key beside the value written with it.
        const std::string given = "[" + key + "] - " + std::to_string(base);
        EXPECT_EQ(file.QueryValue("SELECT group_concat(k) FROM (SELECT " + given + " AS k FROM [" + table +
                                  "] WHERE " + given + " = [" + value + "] ORDER BY k)"),
                  expected);
        EXPECT_EQ(file.QueryValue("SELECT count(*) FROM [" + table + "]"),
                  std::to_string(keys.size() + (persons ? 3 : 0)));
    }
}

// Within a transaction, a batch that cannot be written takes back the whole transaction: the
// rows written before it in that transaction are gone too, and no write after it lands outside
// a transaction, where it would be kept.
TEST_F(RecordsetTest, ABatchThatFailsInATransactionEndsIt) {
    ASSERT_TRUE(db.BeginTransaction());
    ASSERT_TRUE(persons->AddNew());
    persons->SetFieldInt("individual_id", 1500);
    ASSERT_TRUE(persons->Update());
    QueueRowsWithATakenKey();
    EXPECT_FALSE(persons->FlushInserts());
    persons->SetBatchInserts(false);
    ASSERT_TRUE(persons->AddNew());
    persons->SetFieldInt("individual_id", 2004);
    EXPECT_FALSE(persons->Update());
    db.RollbackTransaction();
    EXPECT_EQ(file.QueryValue("SELECT group_concat(individual_id) FROM (SELECT individual_id FROM Individuals "
                              "ORDER BY individual_id)"),
              "1001,1002,1003");
}

// A writer's columns by position: the positions of the first row serve the rows after it, and a
// row that names other columns (in another order, another spelling, the same letters at another
// place in memory, or one left out) still writes each value into its own column, batched or not.
TEST_F(RecordsetTest, RowColumnsWriteEachValueIntoItsNamedColumn) {
    enum Spelling { plain, capitals, elsewhere };
    struct Case {
        int id;
        bool batched;
        bool withZip;
        bool zipFirst;
        Spelling name;
    };
    const Case cases[] = {
        {2001, false, true, false, plain},     {2002, false, true, false, plain},
        {2003, false, false, false, plain},    {2004, false, true, true, plain},
        {2005, false, true, false, capitals},  {2006, true, true, false, plain},
        {2007, true, false, false, elsewhere}, {2008, true, true, true, plain},
        {2009, true, true, false, elsewhere},  {2010, true, true, false, plain},
    };
    static constexpr std::string_view kNameElsewhere = std::string_view("the first_name").substr(4);
    CRowColumns row(*persons);
    for (const Case& c : cases) {
        persons->SetBatchInserts(c.batched);
        row.NextRow();
        ASSERT_TRUE(persons->AddNew());
        const std::wstring zip = std::to_wstring(c.id % 100);
        if (c.withZip && c.zipFirst) {
                EXPECT_TRUE(row.SetFieldString("zip", zip));
        }
        EXPECT_TRUE(row.SetFieldInt("individual_id", c.id));
        EXPECT_TRUE(c.name == capitals    ? row.SetFieldString("FIRST_NAME", L"N" + zip)
                    : c.name == elsewhere ? row.SetFieldString(kNameElsewhere, L"N" + zip)
                                          : row.SetFieldString("first_name", L"N" + zip));
        if (c.withZip && !c.zipFirst) {
                EXPECT_TRUE(row.SetFieldString("zip", zip));
        }
        EXPECT_TRUE(row.SetFieldInt("gender_id", c.id % 3));
        EXPECT_TRUE(row.SetFieldDate("change_date", 45000.5));
        ASSERT_TRUE(persons->Update());
    }
    persons->SetBatchInserts(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const std::string zip = std::to_string(c.id % 100);
        EXPECT_EQ(Stored("first_name", c.id), "text:'N" + zip + "'");
        EXPECT_EQ(Stored("zip", c.id), c.withZip ? "text:'" + zip + "'" : "null:NULL");
        EXPECT_EQ(Stored("gender_id", c.id), "integer:" + std::to_string(c.id % 3));
        EXPECT_EQ(Stored("change_date", c.id), "text:'2023-03-15 12:00:00'");
    }
}

// An unknown column fails as it does by name, and the columns after it are still found; the
// setters by position take only a column of the table, and only into a pending row.
TEST_F(RecordsetTest, RowColumnsFailOnUnknownColumnsWithoutMovingTheOthers) {
    CRowColumns row(*persons);
    for (int id : {2001, 2002}) {
        row.NextRow();
        ASSERT_TRUE(persons->AddNew());
        EXPECT_TRUE(row.SetFieldInt("individual_id", id));
        EXPECT_FALSE(row.HasField("state"));
        EXPECT_FALSE(row.SetFieldString("state", L"x"));
        EXPECT_NE(persons->GetLastErrorString().find("no such column: state"), std::string::npos);
        EXPECT_TRUE(row.SetFieldInt("gender_id", 7));
        ASSERT_TRUE(persons->Update());
        EXPECT_EQ(Stored("gender_id", id), "integer:7");
        EXPECT_EQ(Stored("first_name", id), "null:NULL");
    }
    row.NextRow();
    EXPECT_FALSE(row.SetFieldInt("individual_id", 2003));
    EXPECT_FALSE(persons->SetFieldIntAt(0, 2003));
    ASSERT_TRUE(persons->AddNew());
    EXPECT_EQ(persons->GetColumnPosition("ZIP"), 3);
    EXPECT_FALSE(persons->SetFieldIntAt(-1, 1));
    EXPECT_FALSE(persons->SetFieldStringAt(5, L"x"));
    EXPECT_FALSE(persons->SetFieldDateAt(4, 1e9)); // no date
    persons->CancelUpdate();
    persons->Close();
    EXPECT_EQ(persons->GetColumnPosition("zip"), -1);
}

// Once the table's columns were read again, forgotten positions are looked up anew.
TEST_F(RecordsetTest, RowColumnsForgottenFollowTheColumnsReadAgain) {
    CRowColumns row(*persons);
    row.NextRow();
    ASSERT_TRUE(persons->AddNew());
    EXPECT_TRUE(row.SetFieldInt("individual_id", 2001));
    EXPECT_TRUE(row.SetFieldString("zip", L"z1"));
    ASSERT_TRUE(persons->Update());

    ASSERT_TRUE(
        file.Execute({"ALTER TABLE Individuals RENAME TO Old",
                      "CREATE TABLE [Individuals] ([individual_id] INTEGER PRIMARY KEY, [zip] STRING(255), "
                      "[gender_id] INTEGER, [first_name] STRING(255), [change_date] DATETIME)",
                      "INSERT INTO Individuals (individual_id, zip) SELECT individual_id, zip FROM Old"}));
    ASSERT_TRUE(persons->Requery());
    row.Forget();
    row.NextRow();
    ASSERT_TRUE(persons->AddNew());
    EXPECT_TRUE(row.SetFieldInt("individual_id", 2002));
    EXPECT_TRUE(row.SetFieldString("zip", L"z2"));
    ASSERT_TRUE(persons->Update());
    EXPECT_EQ(Stored("zip", 2001), "text:'z1'");
    EXPECT_EQ(Stored("zip", 2002), "text:'z2'");
    EXPECT_EQ(Stored("first_name", 2002), "null:NULL");
}
