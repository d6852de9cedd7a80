#pragma once
// Fills the family statistics in one pass over the known persons: counts by gender, Sosa
// numbering and generation, partners and children, the oldest couple, ages by band, the
// oldest man and woman, witnesses and the earliest date.

#include "model/checks/CFamilyLookup.h"
#include "model/statistics/FamilyInformation.h"

#include <string>
#include <unordered_set>

class CEventF;
class CPerson;

class CFamilyStatistics {
public:
    explicit CFamilyStatistics(const FamilyRecords& records);

    // Adds the family's figures to a freshly made record; reference is the main person.
    void FillFamilyInformation(FamilyInformation& info, CPerson* reference);
    // Partners, children and the oldest couple of one person.
    void FillMarriageInformations(FamilyInformation& info, CPerson* person, const CEventF* birth);
    // The age of one person.
    void FillAgesInformations(FamilyInformation& info, CPerson* person, const CEventF* birth);
    // 0 below 40, 1 for 40 to 49 ... 5 for 80 to 89, 6 from 90; a negative age gives 0.
    static int GetAgeBand(int age);
    // The given-name part and the surname part of the actual name, then the alias in "[" "]";
    // text 1185 with the visible number for a person without a name.
    static std::wstring GetPersonDisplayName(const CPerson* person);

private:
    CFamilyLookup m_lookup;
    // Today's date text for the pass running (empty outside a pass).
    std::wstring m_strToday;
};
