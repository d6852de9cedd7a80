/*
 * Resets the slots of a search set and tells which of them take part in matching.
 */
#include "model/search/SearchCriteriaSet.h"

void SearchCriteriaSet::Clear() {
    slots.fill(SearchCriterion());
}

bool SearchCriteriaSet::IsInUse(int slot) const {
    // A number outside 0 to 14 counts as not in use.
    if (slot < 0 || slot >= SEARCH_SLOT_COUNT)
        return false;
    const SearchCriterion& criterion = slots[static_cast<std::size_t>(slot)];
    if (slot == SEARCH_SLOT_SOSA || slot == SEARCH_SLOT_NUMBER)
        return !criterion.text.empty();
    return criterion.IsInUse();
}
