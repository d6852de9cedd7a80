/*
 * Ties a database transaction to a scope through one flag, set when the begin succeeds.
 */
#include "platform/db/CDatabaseTransaction.h"

#include "platform/db/CDatabaseCommon.h"

CDatabaseTransaction::CDatabaseTransaction(CDatabaseCommon& database)
    : m_database(database), m_bActive(database.BeginTransaction()) {}

CDatabaseTransaction::~CDatabaseTransaction() {
    if (m_bActive)
        m_database.RollbackTransaction();
}

bool CDatabaseTransaction::Commit() {
    if (!m_bActive)
        return false;
    // Cleared before the commit, so the destructor leaves the transaction alone whatever the call
    // returns.
    m_bActive = false;
    return m_database.CommitTransaction();
}

bool CDatabaseTransaction::Rollback() {
    if (!m_bActive)
        return false;
    m_bActive = false;
    return m_database.RollbackTransaction();
}
