#pragma once
// One open SQLite connection, shared by a database wrapper and the recordsets made on it, so
// that either may go first; recordsets see when the database closed it.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

class CSqliteConnection {
public:
    CSqliteConnection() = default;
    ~CSqliteConnection();
    CSqliteConnection(const CSqliteConnection&) = delete;
    CSqliteConnection& operator=(const CSqliteConnection&) = delete;

    // Opens an existing database file; a missing file or one that is not an SQLite database
    // gives false with the engine's code and message in errorCode / errorText.
    bool Open(const std::filesystem::path& path, bool readOnly, int& errorCode, std::string& errorText);
    // Closes the connection; statements still held by recordsets keep the handle usable for
    // finalizing only, the file is released when the last of them is finalized.
    void Close();

    bool IsOpen() const { return m_pDb != nullptr && m_bOpen; }
    bool IsReadOnly() const { return m_bReadOnly; }
    sqlite3* Handle() const { return m_pDb; }
    // Gives back the engine's cache of the file's pages (read again when next needed).
    void ReleaseCache();

    // Raised on every write and rollback: a cursor reading from an older generation seeks its
    // position again instead of stepping a statement whose table changed under it.
    std::uint64_t Generation() const { return m_nGeneration; }
    void NoteWrite() { ++m_nGeneration; }

    // Explicit transaction begun through BeginTransaction.
    bool InTransaction() const { return m_bInTransaction; }
    void SetInTransaction(bool inTransaction) { m_bInTransaction = inTransaction; }
    // False when a write must not run: the transaction that the caller began was ended by the
    // engine after an error, so the write would silently commit on its own.
    bool WriteAllowed() const;

    // The name of the table or view that equals name without regard to case, as the database
    // spells it; empty when there is none or the schema cannot be read.
    std::string FindTableName(std::string_view name) const;

    // The engine's words for the last statement of a recordset that failed on this connection
    // ("database or disk is full") and its result code; they outlive the recordset, so that
    // whoever reports a failed save can say why. Empty (0) when none failed since the last clear.
    const std::string& GetLastFailure() const { return m_strLastFailure; }
    int GetLastFailureCode() const { return m_nLastFailureCode; }
    // Every statement that failed on this connection counts, reads above all: a cursor that
    // meets a damaged page stops as if its table ended there, and only the count tells.
    void NoteFailure(int code, std::string_view text) const {
        m_strLastFailure = text;
        m_nLastFailureCode = code;
        ++m_nFailures;
    }
    void ClearLastFailure() {
        m_strLastFailure.clear();
        m_nLastFailureCode = 0;
    }
    std::uint64_t GetFailureCount() const { return m_nFailures; }
    // The engine's words for a failure of a connection (null: of its code alone); for a refusal
    // of the system, which the engine calls a disk I/O error, with the system's words after it.
    static std::string FailureWords(sqlite3* db, int code);

private:
    mutable std::string m_strLastFailure;
    mutable int m_nLastFailureCode = 0;
    mutable std::uint64_t m_nFailures = 0;
    sqlite3* m_pDb = nullptr;
    // The look-up of FindTableName, prepared at its first use: opening a family asks for dozens
    // of tables, and each new statement is parsed again.
    mutable sqlite3_stmt* m_pFindTable = nullptr;
    bool m_bOpen = false;
    bool m_bReadOnly = false;
    bool m_bInTransaction = false;
    std::uint64_t m_nGeneration = 0;
};
