#pragma once
// A transaction on a database for the length of a scope: rolled back when the scope ends
// without Commit, so that a save that stops halfway writes nothing.

class CDatabaseCommon;

class CDatabaseTransaction {
public:
    // Begins a transaction; IsActive tells whether that worked.
    explicit CDatabaseTransaction(CDatabaseCommon& database);
    ~CDatabaseTransaction();
    CDatabaseTransaction(const CDatabaseTransaction&) = delete;
    CDatabaseTransaction& operator=(const CDatabaseTransaction&) = delete;

    bool IsActive() const { return m_bActive; }
    // True when every write of the transaction reached the file; on false nothing did.
    bool Commit();
    bool Rollback();

private:
    CDatabaseCommon& m_database;
    bool m_bActive = false;
};
