#pragma once
// The figures of the family statistics: filled by the family statistics, turned into tables by
// the statistics report. Every counter starts at 0, every text empty, every map empty.

#include <map>
#include <string>

// Counters of one entry of a statistics map.
struct tagNUMBERS {
    int nCount = 0; // men and women counted
    int nCount2 = 0;
    int nMen = 0;
    int nWomen = 0;
    int nMen2 = 0;
    int nWomen2 = 0;

    // Counts a person of the gender: men (1) and women (2) only; any other changes nothing.
    void CountGender(int gender) {
        if (gender == 1) {
            ++nMen;
            ++nMen2;
            ++nCount;
        } else if (gender == 2) {
            ++nWomen;
            ++nWomen2;
            ++nCount;
        }
    }
};

struct FamilyInformation {
    using NumbersMap = std::map<int, tagNUMBERS>;

    int m_nPersons = 0;
    int m_nWitnessesOther = 0;
    int m_nWitnesses = 0;
    int m_nMen = 0;
    int m_nWomen = 0;
    int m_nUnknownGender = 0;
    int m_nLiving = 0;
    int m_nDied = 0;
    int m_nAncestors = 0;
    int m_nNumbered = 0;
    int m_nNotNumbered = 0;
    NumbersMap m_mapGenerations;
    std::wstring m_strEarliestDate;
    NumbersMap m_mapPartners; // 0, 1, 2 or 3 (three or more) partners
    int m_nAverageChildren = 0;
    int m_nMaxChildren = 0;
    int m_nCouplesWithChildren = 0;
    int m_nTotalChildren = 0;
    int m_nMaxChildrenPersonId = 0;
    int m_nMaxChildrenPartnerId = 0;
    std::wstring m_strMaxChildrenPerson;
    std::wstring m_strMaxChildrenPartner;
    int m_nOldestPairPersonId = 0;
    int m_nOldestPairPartnerId = 0;
    int m_nOldestPairPersonGeneration = 0;
    int m_nOldestPairPartnerGeneration = 0;
    std::wstring m_strOldestPairPerson;
    std::wstring m_strOldestPairPartner;
    std::wstring m_strOldestPairPersonLife;
    std::wstring m_strOldestPairPartnerLife;
    std::wstring m_strOldestPairBirth;
    NumbersMap m_mapAgesLiving;
    NumbersMap m_mapAgesDied;
    int m_nOldestManId = 0;
    int m_nOldestWomanId = 0;
    std::wstring m_strReserved1;
    std::wstring m_strReserved2;
    std::wstring m_strOldestManBirth;
    std::wstring m_strOldestWomanBirth;
    std::wstring m_strOldestManDeath;
    std::wstring m_strOldestWomanDeath;
    int m_nOldestManAge = 0;
    int m_nOldestWomanAge = 0;
    int m_nAgedPersons = 0;
    int m_nAgeSum = 0;
    int m_nAgeSumMen = 0;
    int m_nAgeSumWomen = 0;
    int m_nAgedMen = 0;
    int m_nAgedWomen = 0;
    int m_bIncompleteDates = 0;
};
