#pragma once
// Orderings of records for sorting: by identifier and, for type entries, by name in the
// program's collation. Each three-way form gives 0 for equal entries, so that the orderings
// are strict weak orderings and may be handed to a sort.

#include <vector>

class CType;
class IFamilyObject;

// -1, 0 or 1 as a's identifier is smaller, equal or greater than b's.
int CompareByID(const IFamilyObject* a, const IFamilyObject* b);
// An empty name sorts before every other; two empty names are equal; else CompareByAlphabet.
int CompareByName(const CType* a, const CType* b);

bool LessByID(const IFamilyObject* a, const IFamilyObject* b);
bool LessByName(const CType* a, const CType* b);

// Sorts a type list by ascending identifier; entries with equal identifiers keep their order.
void SortByID(std::vector<CType*>& list);
