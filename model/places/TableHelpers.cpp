/*
 * Joins the save already running on a database, or begins one that the caller's pointer owns;
 * committing does nothing for a joined save.
 */
#include "model/places/TableHelpers.h"

#include "model/base/CSaveTransaction.h"
#include "platform/db/CDatabaseCommon.h"

bool JoinOrBeginSave(CDatabaseCommon* database, std::unique_ptr<CSaveTransaction>& own) {
    if (!database)
        return false;
    if (CSaveTransaction::Find(database))
        return true;
    own = std::make_unique<CSaveTransaction>(*database);
    return own->IsActive();
}

bool CommitOwnSave(const std::unique_ptr<CSaveTransaction>& own) {
    return !own || own->Commit();
}
