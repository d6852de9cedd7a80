#pragma once
// One connection to an SQLite database file: open and close it, test for tables, run
// statements, add columns, and run a transaction; the recordsets of its tables share it.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

class CADORecordset;
class CSqliteConnection;

class CADODatabase {
public:
    CADODatabase();
    virtual ~CADODatabase();
    CADODatabase(const CADODatabase&) = delete;
    CADODatabase& operator=(const CADODatabase&) = delete;

    // Opens an existing database file (an open connection is closed first). readOnly opens it
    // for reading only. A missing file or one that is not an SQLite database gives false.
    bool Open(const std::filesystem::path& path, bool readOnly);
    void Close();
    bool IsOpen() const;
    bool IsReadOnly() const;

    // True when a table or view of that name exists, compared without regard to case.
    bool TableExists(std::string_view name);
    // The table's name as the database spells it; empty when there is none.
    std::string FindTableName(std::string_view name);

    // Runs one statement (Jet column types mapped, see MapJetTypes); true only when it ran
    // without error. The engine's error lines are appended to the last-error text.
    bool Execute(std::string_view sql);
    // As Execute; an empty statement gives false and an error replaces the last-error text.
    bool ExecuteNoRecords(std::string_view sql);

    // Adds a column to a table and fills it in the existing rows: 0 for the type "INTEGER",
    // NULL (the stored form of the empty text) for every other type. type is a Jet type name
    // and suffix its size ("(255)") or empty. The pending row of recordset (which may be null)
    // is written first and the recordset is then refreshed so that it sees the new column.
    // The column and its filling are added together or not at all.
    bool AddColumn(CADORecordset* recordset, std::string_view table, std::string_view column,
                   std::string_view type, std::string_view suffix);

    // One transaction over every write until commit or rollback; no nesting. A failed commit
    // rolls back, so that the database is never left inside a transaction.
    bool BeginTransaction();
    bool CommitTransaction();
    bool RollbackTransaction();
    bool IsInTransaction() const;

    // Writes what the database holds into a new file at target (which must not exist), read
    // through this connection: also when the file it was opened from is gone since (its folder
    // removed), as long as the connection is open. A copy that fails is removed again.
    bool CopyTo(const std::filesystem::path& target);

    const std::filesystem::path& GetPath() const { return m_path; }
    const std::string& GetLastErrorString() const { return m_strLastError; }
    // The engine's own words for the last error recorded (of Open above all).
    const std::string& GetErrorDescription() const { return m_strErrorDescription; }
    int GetLastError() const { return m_dwLastError; }

    // The shared connection of the recordsets; null when none was opened.
    const std::shared_ptr<CSqliteConnection>& GetConnection() const { return m_pConnection; }

private:
    bool RunStatement(std::string_view sql, bool appendErrors);
    bool RunSimple(const char* sql);
    void RecordError(int code, const std::string& description);

    std::shared_ptr<CSqliteConnection> m_pConnection;
    std::filesystem::path m_path;
    std::string m_strLastError;
    std::string m_strErrorDescription;
    int m_dwLastError = 0;
};
