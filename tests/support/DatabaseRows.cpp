/*
 * Turns a database file into one text that can be compared with ==. It lists the table names
 * first, then writes a heading for each table and its rows in a fixed order, with save times
 * masked so that a mere re-save does not show as a difference.
 */
#include "tests/support/DatabaseRows.h"

#include <sqlite3.h>

#include <cctype>
#include <string_view>
#include <vector>

namespace {

// A save stamps the rows it writes with the time ("2026-12-18 12:51:50").
bool IsSaveTime(std::string_view text) {
    // A 'd' stands for a digit and other characters for themselves. A date alone has 10 characters
    // instead of 19 and stays in the text as it is.
    constexpr std::string_view shape = "dddd-dd-dd dd:dd:dd";
    if (text.size() != shape.size())
        return false;
    for (std::size_t i = 0; i < shape.size(); ++i)
        if (shape[i] == 'd' ? !std::isdigit(static_cast<unsigned char>(text[i])) : text[i] != shape[i])
            return false;
    return true;
}

} // namespace

std::string TableRows(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    std::string out;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return out;
    }
    std::vector<std::string> tables;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name", -1,
                           &statement, nullptr) == SQLITE_OK)
        while (sqlite3_step(statement) == SQLITE_ROW)
            tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    // Finalizing a null statement does nothing, so this also holds after a failed prepare.
    sqlite3_finalize(statement);
    for (const std::string& table : tables) {
        out += "[" + table + "]\n";
        // The brackets let a table name that is an SQL keyword through.
        const std::string sql = "SELECT * FROM [" + table + "] ORDER BY rowid";
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
            continue;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            for (int column = 0; column < sqlite3_column_count(statement); ++column) {
                // SQLite converts numbers to text here; a null pointer marks NULL, which is thus
                // kept apart from an empty string.
                const unsigned char* text = sqlite3_column_text(statement, column);
                if (!text)
                    out += "<null>";
                else if (IsSaveTime(reinterpret_cast<const char*>(text)))
                    out += "<time>";
                else
                    out += reinterpret_cast<const char*>(text);
                out += '|';
            }
            out += '\n';
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return out;
}
