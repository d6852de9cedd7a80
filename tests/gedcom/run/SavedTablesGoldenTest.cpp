// The family database that an import saves, compared table by table with golden SHA-256 sums:
// every table of the file (also those the save leaves as the template made them) and the schema,
// each row in row order with the kind and value of every column. The sums are kept in
// tests/data/gedcom/saved/<name>.sha256 with the row count of each table; VELMORA_UPDATE_GOLDEN=1
// writes them anew. The clock of the tests is fixed, so the change dates are part of the sums.

#include "tests/gedcom/export/ExportGolden.h"
#include "tests/gedcom/run/ImportRunTestHost.h"
#include "tests/support/TestData.h"

#include <sqlite3.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace {

struct TableDump {
    std::string text;
    int rows = 0;
};

// One value as its kind and bytes: 42 and '42' and 42.0 differ, NULL is not the empty text.
void AppendValue(std::string& out, sqlite3_stmt* stmt, int column) {
    switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_INTEGER:
        out += "I" + std::to_string(sqlite3_column_int64(stmt, column));
        break;
    case SQLITE_FLOAT: {
        std::ostringstream real;
        real.precision(17);
        real << sqlite3_column_double(stmt, column);
        out += "R" + real.str();
        break;
    }
    case SQLITE_NULL:
        out += "N";
        break;
    default: {
        const bool blob = sqlite3_column_type(stmt, column) == SQLITE_BLOB;
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(stmt, column));
        const int size = sqlite3_column_bytes(stmt, column);
        out += (blob ? "B" : "T") + std::to_string(size) + ":";
        if (bytes)
            out.append(bytes, static_cast<std::size_t>(size));
        break;
    }
    }
    out += '\x1f';
}

// Every row of the query, the columns' names first.
TableDump Dump(sqlite3* db, const std::string& sql) {
    TableDump dump;
    sqlite3_stmt* stmt = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr), SQLITE_OK) << sql;
    if (!stmt)
        return dump;
    for (int i = 0; i < sqlite3_column_count(stmt); ++i)
        dump.text += std::string(sqlite3_column_name(stmt, i)) + '\x1f';
    dump.text += '\n';
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        for (int i = 0; i < sqlite3_column_count(stmt); ++i)
            AppendValue(dump.text, stmt, i);
        dump.text += '\n';
        ++dump.rows;
    }
    sqlite3_finalize(stmt);
    return dump;
}

// The schema and every table of the database file, by name.
std::map<std::string, TableDump> DumpDatabase(const std::filesystem::path& file) {
    std::map<std::string, TableDump> tables;
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK) << file;
    tables["(schema)"] = Dump(db, "SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY type, name");
    std::vector<std::string> names;
    {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name", -1, &stmt,
                           nullptr);
        while (stmt && sqlite3_step(stmt) == SQLITE_ROW)
            names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        sqlite3_finalize(stmt);
    }
    for (const std::string& name : names)
        tables[name] = Dump(db, "SELECT rowid, * FROM \"" + name + "\" ORDER BY rowid");
    sqlite3_close(db);
    return tables;
}

std::filesystem::path GoldenPath(const std::string& name) {
    return std::filesystem::path(TestSourceDir()) / "tests" / "data" / "gedcom" / "saved" / (name + ".sha256");
}

// Compares the tables of the file with the golden sums of name (or writes them anew).
void ExpectGoldenTables(const std::filesystem::path& file, const std::string& name) {
    const std::map<std::string, TableDump> tables = DumpDatabase(file);
    ASSERT_GT(tables.size(), 1U);
    std::map<std::string, std::string> sums;
    for (const auto& [table, dump] : tables)
        sums[table] = exportgolden::Sha256(dump.text) + " " + std::to_string(dump.rows);
    const std::filesystem::path golden = GoldenPath(name);
    if (std::getenv("VELMORA_UPDATE_GOLDEN")) {
        std::filesystem::create_directories(golden.parent_path());
        std::ofstream out(golden, std::ios::binary);
        for (const auto& [table, sum] : sums)
            out << table << " " << sum << "\n";
        return;
    }
    std::map<std::string, std::string> expected;
    std::istringstream in(exportgolden::ReadBytes(golden));
    for (std::string table, sum, rows; in >> table >> sum >> rows;)
        expected[table] = sum + " " + rows;
    ASSERT_FALSE(expected.empty()) << "no golden file " << golden;
    for (const auto& [table, sum] : sums)
        EXPECT_EQ(sum, expected[table]) << name << ": table " << table << " (sum, rows)";
    for (const auto& [table, sum] : expected)
        EXPECT_TRUE(sums.count(table)) << name << ": table " << table << " is missing";
}

class SavedTablesGoldenTest : public ImportRunTest, public ::testing::WithParamInterface<const char*> {
protected:
    void TestBody() override {}
};

// The first save of an imported family writes into empty tables.
TEST_P(SavedTablesGoldenTest, TheFirstSaveOfAnImportGivesTheGoldenTables) {
    const std::filesystem::path path = std::filesystem::path(TestSourceDir()) / "tests" / "data" / "gedcom" /
                                       GetParam();
    ASSERT_NE(ImportPath(path, 0, 1), nullptr);
    InitializeImported();
    ASSERT_EQ(family->Save(nullptr), 1);
    ExpectGoldenTables(ToFileSystemPath(family->m_strDatabasePath), std::string("import-") + GetParam());
}

// A second import into the saved family, and its save: rows changed and added beside the old.
TEST_F(SavedTablesGoldenTest, ASecondImportIntoTheFamilyGivesTheGoldenTables) {
    const std::filesystem::path data = std::filesystem::path(TestSourceDir()) / "tests" / "data" / "gedcom";
    ASSERT_NE(ImportPath(data / "555SAMPLE.GED", 0, 1), nullptr);
    InitializeImported();
    ASSERT_EQ(family->Save(nullptr), 1);
    ASSERT_NE(ImportPath(data / "ansel-lf.ged", 1, 1), nullptr);
    InitializeImported();
    ASSERT_EQ(family->Save(nullptr), 1);
    ExpectGoldenTables(ToFileSystemPath(family->m_strDatabasePath), "import-twice");
}

INSTANTIATE_TEST_SUITE_P(Files, SavedTablesGoldenTest, ::testing::Values("royal92.ged", "555SAMPLE.GED"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string name;
                             for (const char* c = info.param; *c && *c != '.'; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

} // namespace
