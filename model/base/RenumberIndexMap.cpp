/*
 * Closes the gap a removed record leaves: with removedIndex 3, 4 becomes 3 and 2 stays.
 */
#include "model/base/RenumberIndexMap.h"

void RenumberIndexMap(CIdIndex& map, int removedIndex) {
    map.Remap([removedIndex](int index) { return index > removedIndex ? index - 1 : index; });
}
