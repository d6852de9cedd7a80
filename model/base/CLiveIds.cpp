#include "model/base/CLiveIds.h"

CLiveIds::CLiveIds(const IFamilyGroup& group) {
    const CIdIndex& index = group.GetIndexMap();
    const TConstRecords<IFamilyObject> records = group.Records();
    for (std::size_t i = 0; i < records.size(); ++i) {
        const IFamilyObject* record = records[i];
        // A record the index does not give its identifier (an earlier one of the same
        // identifier) is not what a look-up finds.
        if (record->IsLive() && index.Find(record->m_nID) == static_cast<int>(i))
            m_ids.insert(record->m_nID);
    }
}
