#pragma once
// Kinship walks of the reports over the family's indexes, so that they grow with the persons
// they reach, not with the family.

#include <unordered_map>
#include <vector>

#include "model/checks/FamilyRecords.h"

class CFamilyLookup;
class CPerson;

// The collections of the family that the look-ups and person texts read; empty without a family.
FamilyRecords FamilyRecordsOf(CFamily* family);

// Every descendant of the person, each once: the children of each partnership in the order of
// the partnerships' dates (a partnership with an unknown person too), depth first. depths, when
// given, receives how many generations below the person each one stands (by its nearest line).
void CollectDescendants(const CFamilyLookup& lookup, CPerson* person, std::vector<CPerson*>& out,
                        std::unordered_map<const CPerson*, int>* depths = nullptr);
