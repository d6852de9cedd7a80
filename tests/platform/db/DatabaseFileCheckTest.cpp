#include "platform/db/DatabaseFileCheck.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "tests/support/DamagedFiles.h"
#include "tests/support/ScratchFolder.h"

#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

const char* const kTables[] = {"Rows"};

// A database of one table over many pages.
void MakeDatabase(const std::filesystem::path& path) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    const std::string fill = std::string(200, 'x');
    std::string sql = "CREATE TABLE Rows (ID INTEGER PRIMARY KEY, Text TEXT); BEGIN;";
    for (int i = 0; i < 400; ++i)
        sql += "INSERT INTO Rows (Text) VALUES ('" + fill + std::to_string(i) + "');";
    sql += "COMMIT;";
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

// A page in the middle of the file, zeroed in place: the header and size stay as they were.
void ZeroMiddlePage(const std::filesystem::path& path) {
    const int page = DatabasePageSize(path);
    const auto pages = static_cast<int>(std::filesystem::file_size(path) / static_cast<std::uintmax_t>(page));
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(static_cast<std::streamoff>(pages / 2) * page);
    file << std::string(static_cast<std::size_t>(page), '\0');
}

// The check right before hands its result to the next one: the pages of the unchanged file are
// taken as read, those of a file changed meanwhile are read again, and nothing is remembered
// anywhere else.
TEST(DatabaseFileCheck, AnEarlierCheckSparesTheReadOnlyOfTheUnchangedFile) {
    ScratchFolder scratch;
    const std::filesystem::path path = scratch / "family.db";
    MakeDatabase(path);
    const DatabaseFileCheck first = CheckDatabaseFile(path, kTables, true);
    ASSERT_TRUE(first.IsHealthy()) << first.detail;
    EXPECT_TRUE(first.pagesChecked);
    EXPECT_FALSE(CheckDatabaseFile(path, kTables, false).pagesChecked) << "no pages read, none vouched for";

    const DatabaseFileCheck again = CheckDatabaseFile(path, kTables, true, &first);
    EXPECT_TRUE(again.IsHealthy());
    EXPECT_EQ(again.identity, first.identity);

    ZeroMiddlePage(path);
    EXPECT_EQ(CheckDatabaseFile(path, kTables, true, &first).state, EDatabaseFileState::Damaged);
    // Without the hand-over the damage is found the same way: no process-wide memory vouches
    // for the file.
    EXPECT_EQ(CheckDatabaseFile(path, kTables, true).state, EDatabaseFileState::Damaged);
}

// Tables of very different sizes, as a family has: the checks of several tables share a
// connection and run in an order of their own, and still a damaged leaf page in any one of them,
// the largest or the smallest, is found and named.
TEST(DatabaseFileCheck, ADamagedPageOfAnyTableIsFoundWhateverItsSize) {
    const std::vector<std::pair<std::string, int>> tables = {
        {"Small", 30}, {"Large", 2000}, {"Middle", 400}, {"Tiny", 12}, {"Other", 150}};
    for (const auto& [damaged, unused] : tables) {
        SCOPED_TRACE(damaged);
        ScratchFolder scratch;
        const std::filesystem::path path = scratch / "family.db";
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        std::string sql = "BEGIN;";
        for (const auto& [table, rows] : tables) {
            sql += "CREATE TABLE " + table + " (ID INTEGER PRIMARY KEY, Text TEXT);";
            for (int i = 0; i < rows; ++i)
                sql += "INSERT INTO " + table + " (Text) VALUES ('" + std::string(300, 'y') + "');";
        }
        sql += "COMMIT;";
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
        const char* const required[] = {"Large", "Tiny"};
        ASSERT_TRUE(CheckDatabaseFile(path, required, true).IsHealthy());

        const std::vector<int> leaves = DatabasePagesOf(path, damaged, "leaf");
        ASSERT_FALSE(leaves.empty());
        ZeroDatabasePage(path, leaves[leaves.size() / 2]);
        const DatabaseFileCheck check = CheckDatabaseFile(path, required, true);
        EXPECT_EQ(check.state, EDatabaseFileState::Damaged);
        EXPECT_EQ(check.detail.rfind(damaged + ": ", 0), 0u) << check.detail;
        EXPECT_FALSE(check.pagesChecked);
    }
}

} // namespace
