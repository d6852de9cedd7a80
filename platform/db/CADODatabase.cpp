/*
 * Opens one SQLite connection and runs statements, column additions, transactions and
 * whole-database copies over it. Callers' SQL and the column changes pass through RunStatement,
 * which maps Jet types, while fixed control statements such as COMMIT go through RunSimple.
 * Recordsets share the connection object, so a write made here is reported to it with NoteWrite.
 * The connection's transaction flag records what the caller began and is compared with the
 * engine's autocommit state, because an error can make the engine end a transaction by itself.
 */
#include "platform/db/CADODatabase.h"

#include "platform/db/CADORecordset.h"
#include "platform/db/CSqliteConnection.h"
#include "platform/db/SqlText.h"

#include <cstdio>
#include <sqlite3.h>

namespace {

// A size suffix of a column type: empty, "(n)" or "(n,m)".
bool IsSizeSuffix(std::string_view suffix) {
    if (suffix.empty())
        return true;
    // The shortest form is "(5)", so "()" is refused here.
    if (suffix.size() < 3 || suffix.front() != '(' || suffix.back() != ')')
        return false;
    bool digit = false;
    for (char c : suffix.substr(1, suffix.size() - 2)) {
        if (c >= '0' && c <= '9')
            digit = true;
        else if (c != ',' && c != ' ')
            return false;
    }
    // "(10,2)" passes; "(,)" has the right length and only permitted characters, but no digit.
    return digit;
}

} // namespace

CADODatabase::CADODatabase() = default;

CADODatabase::~CADODatabase() {
    Close();
}

// A failed open leaves the old, closed connection in place. After a successful one, recordsets
// made earlier still hold the former connection object, not the new one.
bool CADODatabase::Open(const std::filesystem::path& path, bool readOnly) {
    Close();
    m_path = path;
    auto connection = std::make_shared<CSqliteConnection>();
    int code = 0;
    std::string text;
    if (!connection->Open(path, readOnly, code, text)) {
        RecordError(code, text);
        return false;
    }
    m_pConnection = std::move(connection);
    return true;
}

// The pointer is kept, so recordsets that share the connection see it closed instead of losing it.
void CADODatabase::Close() {
    if (m_pConnection)
        m_pConnection->Close();
}

bool CADODatabase::IsOpen() const {
    return m_pConnection && m_pConnection->IsOpen();
}

bool CADODatabase::IsReadOnly() const {
    return m_pConnection && m_pConnection->IsReadOnly();
}

bool CADODatabase::TableExists(std::string_view name) {
    return !FindTableName(name).empty();
}

std::string CADODatabase::FindTableName(std::string_view name) {
    return m_pConnection ? m_pConnection->FindTableName(name) : std::string();
}

bool CADODatabase::Execute(std::string_view sql) {
    return RunStatement(sql, true);
}

bool CADODatabase::ExecuteNoRecords(std::string_view sql) {
    // Returns before any error is recorded, whereas Execute passes blank text on and gets "empty
    // statement" appended to the error text.
    if (sql.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return false;
    return RunStatement(sql, false);
}

bool CADODatabase::RunStatement(std::string_view sql, bool appendErrors) {
    if (!IsOpen())
        return false;
    // The appending form prints the code in hexadecimal (SQLITE_MISUSE, 21, shows as 15) and
    // leaves the error description as it was.
    auto fail = [&](int code, const std::string& description) {
        if (appendErrors) {
            char line[64];
            std::snprintf(line, sizeof line, "\t Error number: %x\t", static_cast<unsigned>(code));
            m_strLastError += line + description;
            m_dwLastError = code;
        } else {
            RecordError(code, description);
        }
        return false;
    };
    // Once the engine has rolled a transaction back, a further statement would be committed on its
    // own, outside the caller's transaction.
    if (!m_pConnection->WriteAllowed())
        return fail(SQLITE_ABORT, "the transaction was ended after an error");
    const std::string mapped = MapJetTypes(sql);
    sqlite3* db = m_pConnection->Handle();
    sqlite3_stmt* stmt = nullptr;
    const char* tail = nullptr;
    int rc = sqlite3_prepare_v2(db, mapped.c_str(), static_cast<int>(mapped.size()), &stmt, &tail);
    if (rc != SQLITE_OK)
        return fail(rc, sqlite3_errmsg(db));
    // Text holding only blanks or comments prepares without error but yields no statement.
    if (!stmt)
        return fail(SQLITE_MISUSE, "empty statement");
    // One statement per call: a second one behind it is refused, not run unseen.
    std::string_view rest(tail, static_cast<size_t>(mapped.c_str() + mapped.size() - tail));
    // The tail points into mapped. "DELETE FROM a; " passes, while a second DELETE behind the
    // semicolon is refused before the first has run.
    if (rest.find_first_not_of(" \t\r\n;") != std::string_view::npos) {
        sqlite3_finalize(stmt);
        return fail(SQLITE_MISUSE, "more than one statement");
    }
    bool writes = !sqlite3_stmt_readonly(stmt);
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    }
    // The message is copied before the statement is finalized, as later calls on the connection
    // can replace it.
    std::string message = rc == SQLITE_DONE ? std::string() : sqlite3_errmsg(db);
    sqlite3_finalize(stmt);
    // A failed write is noted too, since its error may have rolled back earlier rows.
    if (writes)
        m_pConnection->NoteWrite();
    if (rc != SQLITE_DONE)
        return fail(rc, message);
    return true;
}

// Needs an open connection. WriteAllowed is not asked, so a ROLLBACK can still be sent after a
// failure.
bool CADODatabase::RunSimple(const char* sql) {
    char* message = nullptr;
    int rc = sqlite3_exec(m_pConnection->Handle(), sql, nullptr, nullptr, &message);
    if (rc != SQLITE_OK)
        RecordError(rc, CSqliteConnection::FailureWords(m_pConnection->Handle(), rc));
    sqlite3_free(message);
    return rc == SQLITE_OK;
}

bool CADODatabase::AddColumn(CADORecordset* recordset, std::string_view table, std::string_view column,
                             std::string_view type, std::string_view suffix) {
    if (!IsOpen() || table.empty() || column.empty() || type.empty())
        return false;
    std::string_view sqliteType = MapJetTypeName(type);
    // The suffix is only checked and does not enter the column definition. A zero byte in the name
    // would cut the SQL text short.
    if (sqliteType.empty() || !IsSizeSuffix(suffix) || column.find('\0') != std::string_view::npos)
        return false;
    std::string tableName = FindTableName(table);
    if (tableName.empty() || !m_pConnection->WriteAllowed())
        return false;
    // A pending row is written first, with the columns it was given.
    if (recordset && recordset->IsOpen() && !recordset->Update())
        return false;
    // The prepared statements list the old columns. From here the recordset has no cursor, so each
    // path below must reach Requery.
    if (recordset)
        recordset->ReleaseStatements();

    const std::string quotedTable = QuoteIdentifier(tableName);
    const std::string quotedColumn = QuoteIdentifier(column);
    // New columns hold NULL, which is already how an empty text is stored; only whole numbers
    // need filling.
    const bool fillZero = EqualsNoCase(type, "INTEGER");
    // A savepoint works inside a running transaction as well as outside one, where BEGIN would
    // fail inside.
    bool ok = RunSimple("SAVEPOINT add_column") &&
              RunStatement("ALTER TABLE " + quotedTable + " ADD COLUMN " + quotedColumn + " " +
                               std::string(sqliteType),
                           false) &&
              (!fillZero || RunStatement("UPDATE " + quotedTable + " SET " + quotedColumn + " = 0", false));
    if (ok) {
        ok = RunSimple("RELEASE add_column");
    } else {
        // Rolling back to a savepoint undoes its changes but keeps it open; the release then
        // removes it.
        RunSimple("ROLLBACK TO add_column");
        RunSimple("RELEASE add_column");
    }
    m_pConnection->NoteWrite();
    // Runs after a failure too, to give the recordset its cursor back. It also gives false when
    // the recordset's filter could not be kept.
    if (recordset && !recordset->Requery())
        ok = false;
    return ok;
}

bool CADODatabase::BeginTransaction() {
    if (!IsOpen() || m_pConnection->InTransaction())
        return false;
    // Takes the write lock now, so that a busy file fails here and not halfway through a save.
    if (!RunSimple("BEGIN IMMEDIATE"))
        return false;
    m_pConnection->SetInTransaction(true);
    return true;
}

bool CADODatabase::CommitTransaction() {
    if (!IsOpen() || !m_pConnection->InTransaction())
        return false;
    bool ok = false;
    // Autocommit is 0 while the engine still has a transaction open.
    if (sqlite3_get_autocommit(m_pConnection->Handle()) == 0) {
        ok = RunSimple("COMMIT");
        // A COMMIT refused because the file is busy leaves the transaction open, while other
        // errors may already have ended it.
        if (!ok && sqlite3_get_autocommit(m_pConnection->Handle()) == 0)
            RunSimple("ROLLBACK");
    } else {
        // The engine already rolled the transaction back after an error.
        RecordError(SQLITE_ABORT, "the transaction was ended after an error");
    }
    m_pConnection->SetInTransaction(false);
    m_pConnection->NoteWrite();
    return ok;
}

// Gives true when the engine has already rolled back, as the wanted state is then reached.
bool CADODatabase::RollbackTransaction() {
    if (!IsOpen() || !m_pConnection->InTransaction())
        return false;
    bool ok = true;
    if (sqlite3_get_autocommit(m_pConnection->Handle()) == 0)
        ok = RunSimple("ROLLBACK");
    m_pConnection->SetInTransaction(false);
    m_pConnection->NoteWrite();
    return ok;
}

bool CADODatabase::IsInTransaction() const {
    return IsOpen() && m_pConnection->InTransaction();
}

bool CADODatabase::CopyTo(const std::filesystem::path& target) {
    if (!IsOpen() || m_pConnection->InTransaction())
        return false;
    std::error_code ec;
    // A failed check counts as an existing file. As the target is new, the removal after an error
    // cannot delete an older file.
    if (std::filesystem::exists(target, ec) || ec)
        return false;
    std::string name = target.string();
    // A name that starts with "file:" would be read as a URI with its own options.
    if (name.rfind("file:", 0) == 0)
        name = "./" + name;
    sqlite3* copy = nullptr;
    int rc = sqlite3_open_v2(name.c_str(), &copy,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_backup* backup = sqlite3_backup_init(copy, "main", m_pConnection->Handle(), "main");
        if (!backup) {
            rc = sqlite3_errcode(copy);
        } else {
            // One step copies every page under one read lock of the source: a consistent copy.
            rc = sqlite3_backup_step(backup, -1);
            const int finished = sqlite3_backup_finish(backup);
            // A complete copy gives SQLITE_DONE from the step, so the result of finishing decides;
            // any other step code is kept as the error.
            rc = rc == SQLITE_DONE ? finished : rc;
        }
    }
    // A failed open can still return a handle, which holds the message and must be closed; the
    // words are read before that.
    const std::string words = copy ? sqlite3_errmsg(copy) : sqlite3_errstr(rc);
    // The copy's last step commits it, which waits for the disk.
    if (sqlite3_close(copy) != SQLITE_OK && rc == SQLITE_OK)
        rc = SQLITE_IOERR;
    if (rc != SQLITE_OK) {
        RecordError(rc, words);
        std::filesystem::remove(target, ec);
        return false;
    }
    return true;
}

// Success does not clear these fields, and several early refusals record nothing, so they describe
// the last recorded failure, not necessarily the last call.
void CADODatabase::RecordError(int code, const std::string& description) {
    m_dwLastError = code;
    m_strErrorDescription = description;
    m_strLastError = "Database = " + m_path.string() +
                     "\nCADODataBase Error\n\tCode = " + std::to_string(code) +
                     "\n\tCode meaning = " + sqlite3_errstr(code) + "\n\tDescription = " + description + "\n";
}
