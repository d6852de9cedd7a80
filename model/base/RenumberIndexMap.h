#pragma once
// Keeps an identifier-to-index map true after a record was taken out of its array.

#include "model/base/CIdIndex.h"

// Every entry whose index is greater than removedIndex is moved down by one. The removed
// record's own entry must have been taken out before.
void RenumberIndexMap(CIdIndex& map, int removedIndex);
