#pragma once
// Loads and saves a collection of the family model on its own, with no progress and no filter.

#include "model/base/IFamilyGroup.h"
#include "platform/db/CDatabaseCommon.h"

inline bool LoadAll(IFamilyGroup& group, CDatabaseCommon& db) {
    return group.Load(&db, {});
}

inline bool SaveAll(IFamilyGroup& group, CDatabaseCommon& db) {
    return group.Save(&db, {});
}
