/*
 * Moves the start-up switches and the date check options between the settings and the page. The
 * switches are copied as they are; the limits go through text, formatted by Load, checked by
 * Validate and parsed again by Store, which all walk the same grid of four rows and two sides.
 * kPairs and kControlIds are indexed by that grid, so their order must follow the Limit and Side
 * enums.
 */
#include "dialogs/core/options/COptionsGeneralPageData.h"

#include "session/settings/CTriboraOptions.h"

namespace {

using LimitPair = int (DateCheckOptions::*)[2];

// Pointers to two-element array members, so that one loop can reach every limit:
// (date.*kPairs[CHILD_MIN])[WOMEN] is the second element of ChildMin.
const LimitPair kPairs[COptionsGeneralPageData::LIMIT_COUNT] = {
    &DateCheckOptions::Living, &DateCheckOptions::Marriage, &DateCheckOptions::ChildMin,
    &DateCheckOptions::ChildMax};

const int kControlIds[COptionsGeneralPageData::LIMIT_COUNT][2] = {
    {1617, 1618}, {1620, 1621}, {1623, 1624}, {1626, 1627}};

} // namespace

// CHILD_MIN with WOMEN gives 1624; a row or side outside the grid gives 0 instead of reading past
// the table.
int COptionsGeneralPageData::LimitControlId(int limit, int side) {
    if (limit < 0 || limit >= LIMIT_COUNT || side < MEN || side > WOMEN)
        return 0;
    return kControlIds[limit][side];
}

NumberRange COptionsGeneralPageData::LimitRange(int limit) {
    // A lifespan or a parent's greatest age of 0 would make every date a conflict.
    const bool isMaximum = limit == LIVING || limit == CHILD_MAX;
    // MARRIAGE and CHILD_MIN therefore accept 0, while LIVING and CHILD_MAX start at 1.
    return NumberRange{isMaximum ? 1 : 0, DateCheckOptions::MaxLimitYears};
}

int COptionsGeneralPageData::LimitMaxLength(int limit) {
    return limit == LIVING || limit == MARRIAGE ? 3 : 0;
}

void COptionsGeneralPageData::Load(const CTriboraOptions& options) {
    m_bStartAssist = options.m_bOptionShowStartAssistent;
    m_bLoadLastFamily = options.m_bLoadLastFamily;
    m_bSaveFamilyState = options.m_bSaveFamilyState;
    m_bVerifyDates = options.m_bVerifyDates;
    const CDateControlOptions& date = options.m_DateControlOptions;
    m_bBirthDeath = date.BirthDeath;
    m_bBirthEvent = date.BirthEvent;
    m_bDeathEvent = date.DeathEvent;
    m_bResetError = date.ResetError;
    for (int limit = 0; limit < LIMIT_COUNT; ++limit)
        for (int side = MEN; side <= WOMEN; ++side)
            m_strLimits[limit][side] = FormatNumberField((date.*kPairs[limit])[side]);
}

// Goes row by row, men before women, and stops at the first refused field.
std::optional<OptionsFieldError> COptionsGeneralPageData::Validate() const {
    for (int limit = 0; limit < LIMIT_COUNT; ++limit)
        for (int side = MEN; side <= WOMEN; ++side)
            if (auto error = CheckNumberField(m_strLimits[limit][side], LimitRange(limit),
                                              LimitControlId(limit, side)))
                return error;
    return std::nullopt;
}

void COptionsGeneralPageData::Store(CTriboraOptions& options) {
    options.m_bOptionShowStartAssistent = m_bStartAssist;
    options.m_bLoadLastFamily = m_bLoadLastFamily;
    options.m_bSaveFamilyState = m_bSaveFamilyState;
    options.m_bVerifyDates = m_bVerifyDates;
    CDateControlOptions& date = options.m_DateControlOptions;
    date.BirthDeath = m_bBirthDeath;
    date.BirthEvent = m_bBirthEvent;
    date.DeathEvent = m_bDeathEvent;
    date.ResetError = m_bResetError;
    // Only values that pass the check are taken; Apply checks every field before it stores.
    for (int limit = 0; limit < LIMIT_COUNT; ++limit)
        for (int side = MEN; side <= WOMEN; ++side)
            if (const auto years = ParseNumberField(m_strLimits[limit][side], LimitRange(limit)))
                (date.*kPairs[limit])[side] = *years;
    SetModified(false);
}
