#include "tests/support/ScratchDatabase.h"

#include "platform/core/Utf8.h"
#include "platform/db/SqlText.h"

#include <sqlite3.h>
#include <stdexcept>

namespace {

// A connection of the helper's own, closed at the end of each call so that it never holds a
// lock while the code under test works on the file.
class Connection {
public:
    Connection(const std::filesystem::path& path, int flags) {
        if (sqlite3_open_v2(path.c_str(), &m_db, flags, nullptr) != SQLITE_OK) {
            sqlite3_close(m_db);
            throw std::runtime_error("cannot open the scratch database " + path.string());
        }
    }
    ~Connection() { sqlite3_close(m_db); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    sqlite3* Handle() const { return m_db; }

private:
    sqlite3* m_db = nullptr;
};

} // namespace

ScratchDatabase::ScratchDatabase(const ScratchFolder& folder, const std::string& name)
    : m_path(folder / name) {
    Connection db(m_path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // An empty file is not written until something is in it; a schema read forces the header.
    if (sqlite3_exec(db.Handle(), "PRAGMA user_version = 0", nullptr, nullptr, nullptr) != SQLITE_OK)
        throw std::runtime_error("cannot initialise the scratch database");
}

std::wstring ScratchDatabase::WidePath() const {
    return FromUtf8(m_path.string());
}

bool ScratchDatabase::Execute(std::string_view sql) const {
    Connection db(m_path, SQLITE_OPEN_READWRITE);
    std::string mapped = MapJetTypes(sql);
    return sqlite3_exec(db.Handle(), mapped.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool ScratchDatabase::Execute(std::initializer_list<std::string_view> statements) const {
    for (std::string_view sql : statements) {
        if (!Execute(sql))
            return false;
    }
    return true;
}

std::string ScratchDatabase::QueryValue(std::string_view sql) const {
    Connection db(m_path, SQLITE_OPEN_READONLY);
    sqlite3_stmt* stmt = nullptr;
    std::string value;
    if (sqlite3_prepare_v2(db.Handle(), sql.data(), static_cast<int>(sql.size()), &stmt, nullptr) !=
        SQLITE_OK)
        throw std::runtime_error("bad query: " + std::string(sql) + ": " + sqlite3_errmsg(db.Handle()));
    if (sqlite3_step(stmt) == SQLITE_ROW) {
        if (sqlite3_column_type(stmt, 0) == SQLITE_NULL) {
            value = "NULL";
        } else {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
            value.assign(text, static_cast<size_t>(sqlite3_column_bytes(stmt, 0)));
        }
    }
    sqlite3_finalize(stmt);
    return value;
}
