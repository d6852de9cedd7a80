#include "platform/db/CSqliteConnection.h"

#include <cstring>
#include <sqlite3.h>

CSqliteConnection::~CSqliteConnection() {
    Close();
}

bool CSqliteConnection::Open(const std::filesystem::path& path, bool readOnly, int& errorCode,
                             std::string& errorText) {
    Close();
    // The engine keeps no count of its memory: the count takes a process-wide lock around every
    // allocation of the engine, several per row written. Set once, before the engine starts
    // (a call after that start is refused and changes nothing).
    static const bool memoryCountOff = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;
    (void)memoryCountOff;
    // A name that starts with "file:" would be read as a URI with its own options; keep it a path.
    std::string name = path.string();
    if (name.rfind("file:", 0) == 0)
        name = "./" + name;
    // The connection is used by one thread at a time, so the engine's own mutexes are not needed.
    int flags = (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_NOMUTEX;
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, 2000);
        // The engine reads the file lazily: touch the schema now so that a file that is not a
        // database fails here and not at the first table access.
        rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    }
    if (rc != SQLITE_OK) {
        errorCode = rc;
        errorText = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_close_v2(db);
        return false;
    }
    m_pDb = db;
    m_bOpen = true;
    m_bReadOnly = readOnly;
    m_bInTransaction = false;
    return true;
}

void CSqliteConnection::Close() {
    if (!m_pDb)
        return;
    m_bOpen = false;
    m_bInTransaction = false;
    ++m_nGeneration;
    sqlite3_finalize(m_pFindTable);
    m_pFindTable = nullptr;
    sqlite3_close_v2(m_pDb);
    // The handle stays valid until the recordsets finalize their statements; only the
    // finalizing of those statements may use it now, which they do without going through here.
    m_pDb = nullptr;
}

void CSqliteConnection::ReleaseCache() {
    if (m_pDb)
        sqlite3_db_release_memory(m_pDb);
}

bool CSqliteConnection::WriteAllowed() const {
    if (!IsOpen())
        return false;
    return !m_bInTransaction || sqlite3_get_autocommit(m_pDb) == 0;
}

std::string CSqliteConnection::FindTableName(std::string_view name) const {
    if (!IsOpen() || name.empty() || name.find('\0') != std::string_view::npos)
        return {};
    // Tables and views are what a cursor can read; indexes and triggers are not tables.
    const char* sql =
        "SELECT name FROM sqlite_master WHERE type IN ('table','view') AND name = ?1 COLLATE NOCASE "
        "ORDER BY type, rowid LIMIT 1";
    // A schema that cannot be read is no table missing: the failure counts (NoteFailure).
    if (!m_pFindTable) {
        const int rc = sqlite3_prepare_v2(m_pDb, sql, -1, &m_pFindTable, nullptr);
        if (rc != SQLITE_OK) {
            NoteFailure(rc, sqlite3_errmsg(m_pDb));
            sqlite3_finalize(m_pFindTable);
            m_pFindTable = nullptr;
            return {};
        }
    }
    sqlite3_stmt* stmt = m_pFindTable;
    std::string found;
    int rc = sqlite3_bind_text(stmt, 1, name.data(), static_cast<int>(name.size()), SQLITE_STATIC);
    if (rc == SQLITE_OK)
        rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        if (text)
            found.assign(text, static_cast<size_t>(sqlite3_column_bytes(stmt, 0)));
    } else if (rc != SQLITE_DONE) {
        NoteFailure(rc, sqlite3_errmsg(m_pDb));
    }
    // Reset at once: a statement left standing on a row would keep the schema read, and its
    // binding would point at the caller's text.
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    return found;
}

std::string CSqliteConnection::FailureWords(sqlite3* db, int code) {
    std::string words = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    const int primary = code & 0xFF;
    const int system = db ? sqlite3_system_errno(db) : 0;
    if (system != 0 && (primary == SQLITE_IOERR || primary == SQLITE_FULL || primary == SQLITE_CANTOPEN))
        words += " (" + std::string(std::strerror(system)) + ")";
    return words;
}
