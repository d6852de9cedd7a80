#include "model/base/RenumberIndexMap.h"

void RenumberIndexMap(std::unordered_map<int, int>& map, int removedIndex) {
    for (auto& entry : map)
        if (entry.second > removedIndex)
            --entry.second;
}
