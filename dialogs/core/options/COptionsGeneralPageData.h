#pragma once
// The General page of the options: the start-up choices and the date plausibility check with
// its limits for men and women.

#include "dialogs/core/options/COptionsPageData.h"
#include "dialogs/core/options/NumberField.h"

class COptionsGeneralPageData : public COptionsPageData {
public:
    // The four rows of limits, in page order.
    enum Limit : int { LIVING = 0, MARRIAGE, CHILD_MIN, CHILD_MAX, LIMIT_COUNT };
    enum Side : int { MEN = 0, WOMEN = 1 };

    void Load(const CTriboraOptions& options) override;
    std::optional<OptionsFieldError> Validate() const override;
    void Store(CTriboraOptions& options) override;

    // The edit field of a limit, and what it accepts.
    static int LimitControlId(int limit, int side);
    static NumberRange LimitRange(int limit);
    // The most characters the field takes; 0 for no limit.
    static int LimitMaxLength(int limit);

    int m_bStartAssist = 0;     // Settings/StartAssist
    int m_bLoadLastFamily = 0;  // Settings/LoadLastFamily
    int m_bSaveFamilyState = 0; // Settings/SaveFamilyState
    int m_bVerifyDates = 0;     // Settings/VerifyDates
    int m_bBirthDeath = 0;      // DATE/BirthDeath
    int m_bBirthEvent = 0;      // DATE/BirthEvent
    int m_bDeathEvent = 0;      // DATE/DeathEvent
    int m_bResetError = 0;      // DATE/ResetError
    // The limits as the fields show them, in years.
    std::wstring m_strLimits[LIMIT_COUNT][2];
};
