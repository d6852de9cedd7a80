/*
 * Wraps one database transaction and lists itself in a shared vector while it is open, so that
 * writers on the same database find and join it. Actions queued meanwhile wait for a successful
 * Commit.
 */
#include "model/base/CSaveTransaction.h"

#include "platform/db/CDatabaseCommon.h"
#include "platform/db/CDatabaseTransaction.h"

#include <algorithm>

namespace {
// The transactions in progress; one per database at most.
std::vector<CSaveTransaction*> g_active;
} // namespace

CSaveTransaction::CSaveTransaction(CDatabaseCommon& database)
    : m_database(database), m_pTransaction(std::make_unique<CDatabaseTransaction>(database)) {
    if (m_pTransaction->IsActive())
        g_active.push_back(this);
}

CSaveTransaction::~CSaveTransaction() {
    std::erase(g_active, this);
    // The database transaction rolls back in its destructor when it was not committed.
}

bool CSaveTransaction::IsActive() const {
    return m_pTransaction->IsActive();
}

void CSaveTransaction::AfterCommit(std::function<void()> action) {
    m_actions.push_back(std::move(action));
}

bool CSaveTransaction::Commit() {
    // Taken off the list before the actions run: one that looks for a transaction on this database
    // finds none, rather than joining the one just ended.
    std::erase(g_active, this);
    if (!m_pTransaction->Commit()) {
        m_actions.clear();
        return false;
    }
    for (auto& action : m_actions)
        action();
    m_actions.clear();
    return true;
}

// Databases are matched by address, so a null pointer finds nothing.
CSaveTransaction* CSaveTransaction::Find(const CDatabaseCommon* database) {
    auto found = std::find_if(g_active.begin(), g_active.end(),
                              [database](const CSaveTransaction* t) { return &t->m_database == database; });
    return found == g_active.end() ? nullptr : *found;
}
