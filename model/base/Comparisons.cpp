/*
 * Compares two records by identifier or by name, and builds the less-than forms and the identifier
 * sort on those results.
 */
#include "model/base/Comparisons.h"

#include "model/base/CType.h"
#include "platform/text/Collation.h"

#include <algorithm>

int CompareByID(const IFamilyObject* a, const IFamilyObject* b) {
    // Compared rather than subtracted, because the difference of two distant identifiers could
    // overflow int.
    if (a->m_nID < b->m_nID)
        return -1;
    return a->m_nID > b->m_nID ? 1 : 0;
}

int CompareByName(const CType* a, const CType* b) {
    const bool aEmpty = !a->m_pszName || !*a->m_pszName;
    const bool bEmpty = !b->m_pszName || !*b->m_pszName;
    // Settled here so that a null name never reaches the collation.
    if (aEmpty || bEmpty)
        return aEmpty == bEmpty ? 0 : (aEmpty ? -1 : 1);
    const int order = CompareByAlphabet(a->m_pszName, b->m_pszName);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

bool LessByID(const IFamilyObject* a, const IFamilyObject* b) {
    return CompareByID(a, b) < 0;
}

bool LessByName(const CType* a, const CType* b) {
    return CompareByName(a, b) < 0;
}

void SortByID(std::vector<CType*>& list) {
    std::stable_sort(list.begin(), list.end(), LessByID);
}
