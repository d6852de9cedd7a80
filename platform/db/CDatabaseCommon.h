#pragma once
// One database file as the family model sees it: open and close it, test for and open tables,
// run statements, add columns, and run the one transaction of a save.

#include <memory>
#include <string>
#include <string_view>

class CADODatabase;
class CADORecordset;

class CDatabaseCommon {
public:
    explicit CDatabaseCommon(std::wstring_view path = {});
    virtual ~CDatabaseCommon();
    CDatabaseCommon(const CDatabaseCommon&) = delete;
    CDatabaseCommon& operator=(const CDatabaseCommon&) = delete;

    // Opens the file at path (recorded first); readOnly for the reference database. False for
    // an empty path, a missing file or a file that is not a database.
    virtual bool Open(const std::wstring& path, bool readOnly);
    // Closes the connection and drops it; a later Open makes a new one.
    virtual void Close();
    // Does nothing; derived databases may give it a meaning.
    virtual bool Reserved();
    virtual bool TableExists(std::string_view name);
    // A new cursor on the whole table, or null when there is no such table or it cannot be
    // opened.
    virtual std::unique_ptr<CADORecordset> OpenTable(std::string_view name);
    virtual bool Execute(std::string_view sql);
    virtual bool ExecuteNoRecords(std::string_view sql);
    virtual bool IsOpen();
    // See CADODatabase::AddColumn.
    virtual bool AddColumn(CADORecordset* recordset, std::string_view table, std::string_view column,
                           std::string_view type, std::string_view suffix);

    // A save writes every row in one transaction: begin it, then commit when every write
    // succeeded, else roll back. False when there is no open connection, when a transaction is
    // already running (begin) or none is (commit, rollback), or the engine refuses.
    bool BeginTransaction();
    bool CommitTransaction();
    bool RollbackTransaction();
    bool IsInTransaction() const;

    // See CADODatabase::CopyTo; false without an open connection.
    bool CopyTo(const std::wstring& target);

    const std::wstring& GetPath() const { return m_strPath; }
    // The connection wrapper; null after Close.
    CADODatabase* GetDatabase() const { return m_pDatabase.get(); }

protected:
    std::unique_ptr<CADODatabase> m_pDatabase;
    std::wstring m_strPath;
};
