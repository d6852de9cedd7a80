// Walking and writing a large table through the table cursor against a plain loop of prepared
// statements over the same table, the two doing the same conversions of texts and dates.
// Sizes: 10,000, 100,000 and 1,000,000 rows (--benchmark_filter picks some).

#include "platform/core/Utf8.h"
#include "platform/db/CADORecordset.h"
#include "platform/db/CDatabaseFamily.h"
#include "platform/db/DateTimeText.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace {

// Both tables are created from this one list, so the two ways work on the same columns and types.
// The order matters: PlainWrite's INSERT names no columns and binds by position, person_id as 1
// through change_date as 6. As INTEGER PRIMARY KEY, person_id is SQLite's row key itself, so the
// edits find a row by it without a further index.
constexpr const char* kColumns = "(person_id INTEGER PRIMARY KEY, gender_id INTEGER, number INTEGER, "
                                 "surname TEXT, given_names TEXT, change_date TEXT)";

// The texts are built before any clock starts, so making them costs neither way time. Row i takes
// entry i % 1000: row 1234 gets "Müller-Lüdenscheidt 234" and "Anna Maria Zoë 1638". The umlauts
// make the UTF-8 conversion deal with multi-byte letters.
struct Sample {
    std::vector<std::wstring> surnames;
    std::vector<std::wstring> givenNames;
    Sample() {
        for (int i = 0; i < 1000; ++i) {
            surnames.push_back(L"Müller-Lüdenscheidt " + std::to_wstring(i));
            givenNames.push_back(L"Anna Maria Zoë " + std::to_wstring(i * 7));
        }
    }
    const std::wstring& Surname(int i) const { return surnames[static_cast<size_t>(i) % surnames.size()]; }
    const std::wstring& Given(int i) const { return givenNames[static_cast<size_t>(i) % givenNames.size()]; }
    // Runs from 45000.5 to 49999.5 and then repeats: i = 5003 gives 45003.5 again, as i = 3 does.
    // The half gives each value a fraction of a day to convert besides the whole days.
    static double Date(int i) { return 45000.0 + (i % 5000) + 0.5; }
};

// Adds up what a walk read, so that the two walks can be compared and the values read are used.
// Texts count by their length and dates by their whole days. Row 0 as written adds 1002 for its
// three numbers, 21 + 16 for the texts and 45000 for the date: 46039. Being a sum, it doesn't
// depend on the order of the rows.
struct Checksum {
    long long value = 0;
    void Add(int n, const std::wstring& a, const std::wstring& b, double d) {
        value += n + static_cast<long long>(a.size() + b.size()) + static_cast<long long>(d);
    }
};

double Seconds(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Ends the whole program with status 1 instead of skipping the size, since times taken over a
// failed step would compare nothing.
void Check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "failed: %s\n", what);
        std::exit(1);
    }
}

// Ends a timed plain write: the statement finalized, the transaction committed, the time taken.
double CommitPlain(sqlite3* db, sqlite3_stmt* stmt, std::chrono::steady_clock::time_point start) {
    // SQLite refuses to close a connection that still has an open statement, so the statement goes
    // first. The clock is read after the commit, which belongs to the write, and before the close,
    // which doesn't count.
    sqlite3_finalize(stmt);
    Check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK, "plain commit");
    double seconds = Seconds(start);
    sqlite3_close(db);
    return seconds;
}

void BindText(sqlite3_stmt* stmt, int index, const std::string& text) {
    // SQLITE_STATIC makes SQLite keep the pointer without copying the text. The caller's string
    // must therefore stay alive and unchanged until the step is done, and be bound anew before the
    // next one. The length is in bytes.
    sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

// Gives each plain step a connection of its own, which the step has to close. NOMUTEX drops
// SQLite's locking per connection, so a handle must not be used by two threads at once. The
// callers start their clocks after this returns.
sqlite3* OpenPlain(const std::filesystem::path& path) {
    sqlite3* db = nullptr;
    Check(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                          nullptr) == SQLITE_OK,
          "open");
    return db;
}

// Inserts all rows with one prepared statement in one transaction, so there is a single commit
// however many rows there are. The values must stay equal to those of CursorWrite, or the
// checksums of the walks differ: row 4 is person 1004, gender 2, number 5.
double PlainWrite(const std::filesystem::path& path, const Sample& sample, int rows) {
    sqlite3* db = OpenPlain(path);
    auto start = std::chrono::steady_clock::now();
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO plain VALUES (?, ?, ?, ?, ?, ?)", -1, &stmt, nullptr);
    std::string date;
    for (int i = 0; i < rows; ++i) {
        std::string surname = ToUtf8(sample.Surname(i));
        std::string given = ToUtf8(sample.Given(i));
        DayCountToDateTimeText(Sample::Date(i), date);
        sqlite3_bind_int(stmt, 1, 1000 + i);
        sqlite3_bind_int(stmt, 2, 1 + i % 3);
        sqlite3_bind_int(stmt, 3, i + 1);
        BindText(stmt, 4, surname);
        BindText(stmt, 5, given);
        BindText(stmt, 6, date);
        Check(sqlite3_step(stmt) == SQLITE_DONE, "plain insert");
        // A statement that has been stepped takes no new bindings until it is reset.
        sqlite3_reset(stmt);
    }
    return CommitPlain(db, stmt, start);
}

double PlainWalk(const std::filesystem::path& path, int rows, Checksum& sum) {
    sqlite3* db = OpenPlain(path);
    auto start = std::chrono::steady_clock::now();
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT person_id, gender_id, number, surname, given_names, change_date FROM plain",
                       -1, &stmt, nullptr);
    int count = 0;
    std::wstring surname, given;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        int id = sqlite3_column_int(stmt, 0);
        int gender = sqlite3_column_int(stmt, 1);
        int number = sqlite3_column_int(stmt, 2);
        // The braces evaluate from left to right, so the text is fetched before its byte count,
        // which then belongs to the UTF-8 form. The pointer holds only until the next step, hence
        // the conversion at once.
        surname = FromUtf8({reinterpret_cast<const char*>(sqlite3_column_text(stmt, 3)),
                            static_cast<size_t>(sqlite3_column_bytes(stmt, 3))});
        given = FromUtf8({reinterpret_cast<const char*>(sqlite3_column_text(stmt, 4)),
                          static_cast<size_t>(sqlite3_column_bytes(stmt, 4))});
        double date = 0;
        DateTimeTextToDayCount({reinterpret_cast<const char*>(sqlite3_column_text(stmt, 5)),
                                static_cast<size_t>(sqlite3_column_bytes(stmt, 5))},
                               date);
        sum.Add(id + gender + number, surname, given, date);
        ++count;
    }
    sqlite3_finalize(stmt);
    double seconds = Seconds(start);
    sqlite3_close(db);
    // The loop ends on an error as well as at the end of the table; the count tells a walk cut
    // short from a full one.
    Check(count == rows, "plain walk count");
    return seconds;
}

// Changes the first rows by key, with the same new values as CursorEdit. For i = 7, person 1007
// gets number -7, "Schmidt 7" and the date 45008.5, one day after the 45007.5 written before.
double PlainEdit(const std::filesystem::path& path, int rows) {
    sqlite3* db = OpenPlain(path);
    auto start = std::chrono::steady_clock::now();
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "UPDATE plain SET number = ?, surname = ?, change_date = ? WHERE person_id = ?",
                       -1, &stmt, nullptr);
    std::string date;
    for (int i = 0; i < rows; ++i) {
        std::string surname = ToUtf8(L"Schmidt " + std::to_wstring(i));
        DayCountToDateTimeText(Sample::Date(i + 1), date);
        sqlite3_bind_int(stmt, 1, -i);
        BindText(stmt, 2, surname);
        BindText(stmt, 3, date);
        sqlite3_bind_int(stmt, 4, 1000 + i);
        // An UPDATE that matches no row also ends with SQLITE_DONE, so the number of changed rows
        // is checked too.
        Check(sqlite3_step(stmt) == SQLITE_DONE && sqlite3_changes(db) == 1, "plain update");
        sqlite3_reset(stmt);
    }
    return CommitPlain(db, stmt, start);
}

// Writes the rows of PlainWrite through the cursor, one AddNew and Update per row, within one
// transaction. The clock includes opening the table, as the plain one includes preparing its
// statement; opening the database lies outside both.
double CursorWrite(CDatabaseFamily& db, const Sample& sample, int rows) {
    auto start = std::chrono::steady_clock::now();
    auto rs = db.OpenTable("cursor");
    Check(rs && db.BeginTransaction(), "cursor open");
    for (int i = 0; i < rows; ++i) {
        rs->AddNew();
        rs->SetFieldInt("person_id", 1000 + i);
        rs->SetFieldInt("gender_id", 1 + i % 3);
        rs->SetFieldInt("number", i + 1);
        rs->SetFieldString("surname", sample.Surname(i));
        rs->SetFieldString("given_names", sample.Given(i));
        rs->SetFieldDate("change_date", Sample::Date(i));
        Check(rs->Update(), "cursor insert");
    }
    Check(db.CommitTransaction(), "cursor commit");
    return Seconds(start);
}

double CursorWalk(CDatabaseFamily& db, int rows, Checksum& sum) {
    auto start = std::chrono::steady_clock::now();
    auto rs = db.OpenTable("cursor");
    Check(rs && rs->GetRecordCount() == static_cast<unsigned>(rows), "cursor count");
    int count = 0;
    std::wstring surname, given;
    rs->MoveFirst();
    while (!rs->IsEof()) {
        // Set to zero again for each row, so that a number or date that was not read can't pass
        // with the value of the row before.
        int id = 0, gender = 0, number = 0;
        double date = 0;
        rs->GetFieldInt("person_id", id);
        rs->GetFieldInt("gender_id", gender);
        rs->GetFieldInt("number", number);
        rs->GetFieldString("surname", surname);
        rs->GetFieldString("given_names", given);
        rs->GetFieldDate("change_date", date);
        sum.Add(id + gender + number, surname, given, date);
        ++count;
        rs->MoveNext();
    }
    Check(count == rows, "cursor walk count");
    return Seconds(start);
}

// The way a collection saves changed records: filter on the key, count, edit, write, lift the filter.
double CursorEdit(CDatabaseFamily& db, int rows) {
    auto start = std::chrono::steady_clock::now();
    auto rs = db.OpenTable("cursor");
    Check(rs && db.BeginTransaction(), "cursor open");
    for (int i = 0; i < rows; ++i) {
        rs->SetFilter("([person_id]=" + std::to_string(1000 + i) + ")");
        rs->Update();
        // The count must be exactly 1 before the edit starts, which shows that the filter is in
        // force and the key was found; otherwise a wrong row could be changed.
        Check(rs->GetRecordCount() == 1 && rs->Edit(), "cursor find");
        rs->SetFieldInt("number", -i);
        rs->SetFieldString("surname", L"Schmidt " + std::to_wstring(i));
        rs->SetFieldDate("change_date", Sample::Date(i + 1));
        Check(rs->Update(), "cursor update");
        rs->SetFilter("");
        rs->Update();
    }
    Check(db.CommitTransaction(), "cursor commit");
    return Seconds(start);
}

// One round per size: the table written, walked (twice, alternating, the faster run counting,
// so that neither gains from the page cache the other warmed) and edited, both ways. The time is
// the cursor's; the counters give each step both ways and the cursor's ratio to the plain loop.
void BM_Recordset(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    // mkdtemp replaces the six X in place, so the pattern has to be a writable string, and the
    // folder's path is taken from it only afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "velmora-bench-XXXXXX").string();
    Check(mkdtemp(pattern.data()) != nullptr, "temporary folder");
    const std::filesystem::path folder = pattern;
    const Sample sample;
    double plainWrite = 0, cursorWrite = 0, plainWalk = 0, cursorWalk = 0, plainEdit = 0, cursorEdit = 0;
    // The edits stop at 100,000 rows, so with 1,000,000 rows the save figures cover a tenth of the
    // table.
    const int edits = rows < 100000 ? rows : 100000;
    for (auto _ : state) {
        const std::filesystem::path path = folder / "bench.mdb";
        std::filesystem::remove(path);
        sqlite3* setup = OpenPlain(path);
        Check(sqlite3_exec(setup, (std::string("CREATE TABLE plain ") + kColumns).c_str(), nullptr, nullptr,
                           nullptr) == SQLITE_OK &&
                  sqlite3_exec(setup, (std::string("CREATE TABLE cursor ") + kColumns).c_str(), nullptr,
                               nullptr, nullptr) == SQLITE_OK,
              "create tables");
        sqlite3_close(setup);

        plainWrite = PlainWrite(path, sample, rows);
        CDatabaseFamily db;
        Check(db.Open(FromUtf8(path.string()), false), "open");
        cursorWrite = CursorWrite(db, sample, rows);
        // A start value above any real time, so that the first run replaces it.
        plainWalk = cursorWalk = 1e9;
        for (int run = 0; run < 2; ++run) {
            Checksum plainSum, cursorSum;
            plainWalk = std::min(plainWalk, PlainWalk(path, rows, plainSum));
            cursorWalk = std::min(cursorWalk, CursorWalk(db, rows, cursorSum));
            Check(plainSum.value == cursorSum.value, "both walks read the same values");
        }
        // The edits come after the walks, which thus read the tables as they were written.
        plainEdit = PlainEdit(path, edits);
        cursorEdit = CursorEdit(db, edits);
        db.Close();
        state.SetIterationTime(cursorWrite + cursorWalk + cursorEdit);
    }
    std::filesystem::remove_all(folder);
    state.counters["rows"] = rows;
    state.counters["edits"] = edits;
    state.counters["write_plain_s"] = plainWrite;
    state.counters["write_cursor_s"] = cursorWrite;
    // Above 1 the cursor is slower: 0.3 s against 0.2 s gives 1.5.
    state.counters["write_ratio"] = cursorWrite / plainWrite;
    state.counters["walk_plain_s"] = plainWalk;
    state.counters["walk_cursor_s"] = cursorWalk;
    state.counters["walk_ratio"] = cursorWalk / plainWalk;
    state.counters["save_plain_s"] = plainEdit;
    state.counters["save_cursor_s"] = cursorEdit;
    state.counters["save_ratio"] = cursorEdit / plainEdit;
}

// Manual time reports what SetIterationTime was given; the loop's own time would include the plain
// steps and the setup. The fixed single iteration keeps the library from repeating the small
// sizes.
BENCHMARK(BM_Recordset)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

// The filter is a pattern that may match anywhere in a name: BM_Recordset/10000 fits all three
// sizes, BM_Recordset/10000/ just the smallest.
BENCHMARK_MAIN();
