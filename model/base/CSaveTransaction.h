#pragma once
// The one transaction of a save on a database. A family save holds one for all its tables;
// a collection saved on its own opens its own. The records' states change only after the
// transaction was committed, through the actions registered with AfterCommit, so that a save
// that fails anywhere leaves the file as it was and every record as it was.

#include <functional>
#include <memory>
#include <vector>

class CDatabaseCommon;
class CDatabaseTransaction;

class CSaveTransaction {
public:
    // Begins the transaction; IsActive tells whether that worked.
    explicit CSaveTransaction(CDatabaseCommon& database);
    // Rolls back when not committed; the registered actions are then dropped.
    ~CSaveTransaction();
    CSaveTransaction(const CSaveTransaction&) = delete;
    CSaveTransaction& operator=(const CSaveTransaction&) = delete;

    bool IsActive() const;
    // Runs action once the transaction has been committed.
    void AfterCommit(std::function<void()> action);
    // Commits; on success runs the registered actions in order. False when the writes did not
    // reach the file (then nothing did).
    bool Commit();

    // The active save transaction on that database, or null.
    static CSaveTransaction* Find(const CDatabaseCommon* database);

private:
    CDatabaseCommon& m_database;
    std::unique_ptr<CDatabaseTransaction> m_pTransaction;
    std::vector<std::function<void()>> m_actions;
};
