/*
 * Exercises the database layer against a real SQLite file: opening, table look-up, statements,
 * added columns and transactions. The fixture builds a scratch folder and a Dates table with two
 * rows, and a test opens that file through its own CDatabaseFamily. Changes go through that object
 * or the recordsets it hands out. Stored results are mostly read back through the fixture's Query,
 * which goes to the scratch file helper instead of the object under test, so state held only in a
 * recordset does not pass for stored data.
 */
#include "platform/core/Utf8.h"
#include "platform/db/CADODatabase.h"
#include "platform/db/CADORecordset.h"
#include "platform/db/CDatabaseFamily.h"
#include "platform/db/CDatabaseTransaction.h"
#include "tests/support/ScratchDatabase.h"

#include <gtest/gtest.h>

namespace {

// The primary key on date_id is what makes a second row 1000 fail in the transaction test. The
// three columns are the base for the column count in the AddColumn test.
constexpr const char* kCreateDates =
    "CREATE TABLE [Dates] ([date_id] INTEGER PRIMARY KEY, [date_type_id] INTEGER, [change_date] DATETIME)";

class DatabaseTest : public ::testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so tests can rely on rows 1000 and
    // 1001 with types 1 and 2.
    void SetUp() override {
        ASSERT_TRUE(file.Execute({kCreateDates, "INSERT INTO Dates VALUES (1000, 1, NULL)",
                                  "INSERT INTO Dates VALUES (1001, 2, NULL)"}));
    }

    // Gives one value as text, so tests compare with strings such as "2" and fold several rows
    // into one with group_concat.
    std::string Query(const std::string& sql) { return file.QueryValue(sql); }

    // Must stay above file, which is constructed from it; members are destroyed in reverse order,
    // so the folder also outlives the database helper.
    ScratchFolder folder;
    ScratchDatabase file{folder};
};

} // namespace

TEST_F(DatabaseTest, OpenFailsCleanlyOnWhatIsNotADatabase) {
    CDatabaseFamily db;
    EXPECT_FALSE(db.Open(L"", false));
    EXPECT_FALSE(db.Open(FromUtf8((folder / "missing.mdb").string()), false));
    EXPECT_FALSE(std::filesystem::exists(folder / "missing.mdb")); // never created on the way
    // The content matters: SQLite takes an empty file for a valid empty database, while 4096 bytes
    // of x lack its header.
    auto text = folder.WriteFile("text.mdb", std::string(4096, 'x'));
    EXPECT_FALSE(db.Open(FromUtf8(text.string()), false));
    EXPECT_FALSE(db.IsOpen());
    EXPECT_FALSE(db.TableExists("Dates"));
    EXPECT_EQ(db.OpenTable("Dates"), nullptr);
    EXPECT_FALSE(db.Execute("CREATE TABLE t (a INTEGER)"));
    EXPECT_FALSE(db.Open(FromUtf8(folder.Path().string()), true)); // a folder
}

TEST_F(DatabaseTest, CloseDropsTheConnectionAndOpenMakesANewOne) {
    // Giving the path to the constructor does not connect; that takes Open.
    CDatabaseFamily db(file.WidePath());
    EXPECT_FALSE(db.IsOpen());
    ASSERT_TRUE(db.Open(file.WidePath(), false));
    EXPECT_EQ(db.GetPath(), file.WidePath());
    EXPECT_TRUE(db.IsOpen());
    db.Close();
    db.Close();
    EXPECT_FALSE(db.IsOpen());
    EXPECT_EQ(db.GetDatabase(), nullptr);
    EXPECT_FALSE(db.TableExists("Dates"));
    EXPECT_EQ(db.OpenTable("Dates"), nullptr);
    // OpenTable gives null once closed, so there is no recordset to pass here.
    EXPECT_FALSE(db.AddColumn(nullptr, "Dates", "x", "INTEGER", ""));
    EXPECT_FALSE(db.BeginTransaction());
    ASSERT_TRUE(db.Open(file.WidePath(), false));
    EXPECT_TRUE(db.TableExists("Dates"));
}

TEST_F(DatabaseTest, TablesAreFoundWithoutRegardToCase) {
    CDatabaseFamily db;
    ASSERT_TRUE(db.Open(file.WidePath(), false));
    EXPECT_TRUE(db.TableExists("dates"));
    EXPECT_TRUE(db.TableExists("DATES"));
    // A prefix of an existing name must not match.
    EXPECT_FALSE(db.TableExists("Date"));
    EXPECT_FALSE(db.TableExists(""));
    EXPECT_FALSE(db.TableExists("Dates\"; DROP TABLE Dates; --"));
    EXPECT_EQ(db.OpenTable("Individuals"), nullptr);
    auto rs = db.OpenTable("dates");
    ASSERT_TRUE(rs);
    // The recordset carries the spelling of the schema, not the one asked for.
    EXPECT_EQ(rs->GetTableName(), "Dates");
}

TEST_F(DatabaseTest, TableLookUpFollowsTheSchemaOfItsConnection) {
    CDatabaseFamily db;
    ASSERT_TRUE(db.Open(file.WidePath(), false));
    // Fetches the database pointer on each call, because Close makes it null and Open makes a new
    // one. "(closed)" keeps that case apart from the empty string, which means no such table.
    auto spelling = [&db](std::string_view name) {
        return db.GetDatabase() ? db.GetDatabase()->FindTableName(name) : std::string("(closed)");
    };
    // Asked again and again on one connection, with tables and views made and dropped between:
    // each answer is the schema of that moment, and a look-up holds nothing that stops a drop.
    for (int round = 0; round < 2; ++round) {
        // In the second round this follows a drop, so an answer remembered from the first round
        // would fail here.
        EXPECT_FALSE(db.TableExists("Notes"));
        ASSERT_TRUE(db.Execute("CREATE TABLE Notes (note_id INTEGER PRIMARY KEY)"));
        ASSERT_TRUE(db.Execute("CREATE VIEW NoteList AS SELECT note_id FROM Notes"));
        EXPECT_EQ(spelling("NOTES"), "Notes");
        EXPECT_EQ(spelling("notelist"), "NoteList");
        ASSERT_TRUE(db.Execute("DROP VIEW NoteList"));
        ASSERT_TRUE(db.Execute("DROP TABLE Notes"));
        EXPECT_EQ(spelling("Notes"), "");
        EXPECT_FALSE(db.TableExists("NoteList"));
    }
    // A look-up inside a transaction sees the transaction's own tables, and none after its rollback.
    ASSERT_TRUE(db.BeginTransaction());
    ASSERT_TRUE(db.Execute("CREATE TABLE Pending (a INTEGER)"));
    EXPECT_TRUE(db.TableExists("pending"));
    ASSERT_TRUE(db.RollbackTransaction());
    EXPECT_FALSE(db.TableExists("Pending"));
    db.Close();
    EXPECT_EQ(spelling("Dates"), "(closed)");
    ASSERT_TRUE(db.Open(file.WidePath(), false));
    EXPECT_EQ(spelling("dates"), "Dates");
}

TEST_F(DatabaseTest, ReferenceDatabaseOpensReadOnly) {
    CDatabaseFamily db;
    ASSERT_TRUE(db.Open(file.WidePath(), true));
    EXPECT_FALSE(db.Execute("CREATE TABLE t (a INTEGER)"));
    EXPECT_FALSE(db.Execute("DELETE FROM Dates"));
    auto rs = db.OpenTable("Dates");
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->GetRecordCount(), 2u);
    // Edit and AddNew only prepare a row in the recordset, so they succeed on a read-only
    // connection; the refusal comes when Update tries to write.
    ASSERT_TRUE(rs->Edit());
    rs->SetFieldInt("date_type_id", 7);
    EXPECT_FALSE(rs->Update());
    EXPECT_TRUE(rs->AddNew());
    rs->SetFieldInt("date_id", 1002);
    EXPECT_FALSE(rs->Update());
    EXPECT_FALSE(rs->Delete());
    EXPECT_FALSE(db.AddColumn(rs.get(), "Dates", "date_text", "STRING", "(255)"));
    EXPECT_EQ(Query("SELECT group_concat(date_type_id) FROM Dates"), "1,2");
}

TEST_F(DatabaseTest, ExecuteMapsJetTypesAndRunsOneStatement) {
    CDatabaseFamily db;
    ASSERT_TRUE(db.Open(file.WidePath(), false));
    ASSERT_TRUE(db.Execute("CREATE TABLE [Submitters] ([submitter_id] INTEGER PRIMARY KEY, [submitter] "
                           "STRING(255), [change_date] DATETIME)"));
    // SQLite gives a column declared STRING numeric affinity, which would turn '05.1900' into the
    // number 5.19. The type has to be mapped to a text one for the leading zero to survive.
    ASSERT_TRUE(db.Execute("INSERT INTO Submitters VALUES (1, '05.1900', '2024-01-01 00:00:00')"));
    EXPECT_EQ(Query("SELECT typeof(submitter) || ':' || submitter FROM Submitters"), "text:05.1900");

    // Neither half may take effect: the count below would be 2 if only the insert ran, and 0 if
    // both did.
    EXPECT_FALSE(db.Execute("INSERT INTO Submitters VALUES (2, 'a', NULL); DELETE FROM Submitters"));
    EXPECT_EQ(Query("SELECT count(*) FROM Submitters"), "1");
    EXPECT_FALSE(db.Execute(""));
    EXPECT_FALSE(db.ExecuteNoRecords(""));

    // Failing statements leave their reports one after the other.
    CADODatabase* raw = db.GetDatabase();
    EXPECT_FALSE(db.Execute("INSERT INTO NoTable VALUES (1)"));
    std::string first = raw->GetLastErrorString();
    EXPECT_NE(first.find("NoTable"), std::string::npos);
    EXPECT_FALSE(db.Execute("INSERT INTO Submitters VALUES (1, 'x', NULL)"));
    // rfind with position 0 is a starts-with test: the earlier report must still stand at the
    // front, and the size check below shows that more was added after it.
    EXPECT_EQ(raw->GetLastErrorString().rfind(first, 0), 0u);
    EXPECT_GT(raw->GetLastErrorString().size(), first.size());
    // A failing statement is a failure for ExecuteNoRecords too.
    EXPECT_FALSE(db.ExecuteNoRecords("INSERT INTO Submitters VALUES (1, 'x', NULL)"));
    EXPECT_TRUE(db.ExecuteNoRecords("UPDATE Submitters SET submitter = NULL"));
}

TEST_F(DatabaseTest, AddColumnFillsExistingRowsByType) {
    CDatabaseFamily db;
    ASSERT_TRUE(db.Open(file.WidePath(), false));
    auto rs = db.OpenTable("Dates");
    ASSERT_TRUE(rs);
    // A pending row goes in first, with the columns it had.
    ASSERT_TRUE(rs->AddNew());
    rs->SetFieldInt("date_id", 1002);

    // Lower case for both table and type checks that neither match depends on case.
    ASSERT_TRUE(db.AddColumn(rs.get(), "dates", "number", "integer", ""));
    ASSERT_TRUE(db.AddColumn(rs.get(), "Dates", "date_text", "STRING", "(255)"));
    ASSERT_TRUE(db.AddColumn(rs.get(), "Dates", "valid_from", "DATETIME", ""));
    // Three entries show that row 1002 was stored by AddColumn, without a call to Update. Integer
    // columns are filled with a number in existing rows, while text and date columns stay NULL.
    EXPECT_EQ(
        Query("SELECT group_concat(typeof(number) || '/' || quote(date_text) || '/' || quote(valid_from)) "
              "FROM Dates"),
        "integer/NULL/NULL,integer/NULL/NULL,integer/NULL/NULL");

    // The recordset sees and writes the new columns.
    ASSERT_TRUE(rs->SetFilter("([date_id]=1001)"));
    ASSERT_TRUE(rs->HasField("date_text"));
    // Starts as "?" so that an empty result proves the call wrote to it: a NULL field reads as
    // success with empty text.
    std::wstring text = L"?";
    EXPECT_TRUE(rs->GetFieldString("date_text", text));
    EXPECT_EQ(text, L"");
    ASSERT_TRUE(rs->Edit());
    rs->SetFieldString("date_text", L"01.02.1900");
    ASSERT_TRUE(rs->Update());
    EXPECT_EQ(Query("SELECT typeof(date_text) || ':' || date_text FROM Dates WHERE date_id = 1001"),
              "text:01.02.1900");
}

TEST_F(DatabaseTest, AddColumnRefusesBadArgumentsAndKeepsTheTable) {
    CDatabaseFamily db;
    ASSERT_TRUE(db.Open(file.WidePath(), false));
    auto rs = db.OpenTable("Dates");
    // Each refused call has one bad argument among good ones, so its failure has a single cause.
    EXPECT_FALSE(db.AddColumn(rs.get(), "Dates", "x", "", ""));
    EXPECT_FALSE(db.AddColumn(rs.get(), "", "x", "INTEGER", ""));
    EXPECT_FALSE(db.AddColumn(rs.get(), "Dates", "", "INTEGER", ""));
    EXPECT_FALSE(db.AddColumn(rs.get(), "NoTable", "x", "INTEGER", ""));
    EXPECT_FALSE(db.AddColumn(rs.get(), "Dates", "x", "INTEGER; DROP TABLE Dates", ""));
    EXPECT_FALSE(db.AddColumn(rs.get(), "Dates", "x", "STRING", "(255); DROP TABLE Dates"));
    EXPECT_FALSE(db.AddColumn(rs.get(), "Dates", "date_type_id", "INTEGER", "")); // exists
    // A quoted name is just a name.
    EXPECT_TRUE(db.AddColumn(rs.get(), "Dates", "a\"] b", "MEMO", ""));
    // Three original columns plus the oddly named one; no refused call left a column behind.
    EXPECT_EQ(Query("SELECT count(*) FROM pragma_table_info('Dates')"), "4");
    EXPECT_EQ(rs->GetRecordCount(), 2u);
}

TEST_F(DatabaseTest, TransactionWritesAllOrNothing) {
    CDatabaseFamily db;
    ASSERT_TRUE(db.Open(file.WidePath(), false));
    auto rs = db.OpenTable("Dates");
    ASSERT_TRUE(rs);
    // Reports the result of Update, where a duplicate date_id shows up.
    auto addDate = [&](int id) {
        rs->AddNew();
        rs->SetFieldInt("date_id", id);
        return rs->Update();
    };

    {
        CDatabaseTransaction transaction(db);
        ASSERT_TRUE(transaction.IsActive());
        EXPECT_FALSE(db.BeginTransaction()); // no nesting
        EXPECT_TRUE(addDate(2000));
        EXPECT_TRUE(addDate(2001));
        // Leaving the scope without commit rolls back.
    }
    EXPECT_EQ(Query("SELECT count(*) FROM Dates"), "2");
    EXPECT_FALSE(db.IsInTransaction());

    ASSERT_TRUE(db.BeginTransaction());
    EXPECT_TRUE(addDate(2000));
    // The failed insert does not end the transaction. Row 2000 is still pending, and it takes the
    // rollback to bring the count back to 2.
    EXPECT_FALSE(addDate(1000)); // taken: the caller now rolls back
    EXPECT_TRUE(db.RollbackTransaction());
    EXPECT_EQ(Query("SELECT count(*) FROM Dates"), "2");

    // A transaction that ended behind the caller's back takes no more writes, which would
    // otherwise be committed one by one.
    ASSERT_TRUE(db.BeginTransaction());
    EXPECT_TRUE(addDate(2000));
    // Sent as plain SQL, this ends the transaction in SQLite without going through
    // RollbackTransaction.
    ASSERT_TRUE(db.Execute("ROLLBACK"));
    EXPECT_FALSE(addDate(2001));
    EXPECT_FALSE(db.Execute("DELETE FROM Dates"));
    // The failed commit also clears the lost transaction, as the new one started below can commit.
    EXPECT_FALSE(db.CommitTransaction());
    EXPECT_EQ(Query("SELECT count(*) FROM Dates"), "2");

    CDatabaseTransaction transaction(db);
    EXPECT_TRUE(addDate(2000));
    // Narrows the recordset to row 1000, so that is the row Delete removes. From 1000 and 1001,
    // adding 2000 and deleting 1000 leaves 1001 and 2000.
    ASSERT_TRUE(rs->SetFilter("([date_id]=1000)"));
    EXPECT_TRUE(rs->Delete());
    EXPECT_TRUE(transaction.Commit());
    EXPECT_FALSE(transaction.Commit());
    EXPECT_FALSE(db.CommitTransaction());
    EXPECT_EQ(Query("SELECT group_concat(date_id) FROM Dates"), "1001,2000");
}

TEST_F(DatabaseTest, WritesOutsideATransactionReachTheFileWhileACursorReads) {
    CDatabaseFamily db;
    ASSERT_TRUE(db.Open(file.WidePath(), false));
    auto reader = db.OpenTable("Dates");
    // Both recordsets share one connection, so the write happens beside an unfinished read.
    auto writer = db.OpenTable("Dates");
    reader->MoveFirst();
    ASSERT_FALSE(reader->IsEof()); // a read is active
    ASSERT_TRUE(writer->AddNew());
    writer->SetFieldInt("date_id", 3000);
    ASSERT_TRUE(writer->Update());
    // Two fixture rows plus row 3000; a write held back until the reader finished would leave 2 in
    // the file.
    EXPECT_EQ(Query("SELECT count(*) FROM Dates"), "3");
}
