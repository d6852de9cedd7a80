#pragma once
// The person card page of the options: the card's frame line and its background, one colour for
// every card or one colour per gender.

#include "dialogs/core/options/COptionsPageData.h"
#include "dialogs/core/options/NumberField.h"

class COptionsPersonCardPageData : public COptionsPageData {
public:
    enum Gender : int { MAN = 0, WOMAN, OTHER, GENDER_COUNT };

    // Widths of the chart lines, in pixels of the chart.
    static constexpr NumberRange kLineWidthRange = {1, 20};

    void Load(const CTriboraOptions& options) override;
    std::optional<OptionsFieldError> Validate() const override;
    void Store(CTriboraOptions& options) override;

    // Chooses whose colour the gender colour button shows; true (and modified) when it changed.
    bool SelectGender(int gender);
    int GetSelectedGender() const { return m_nGender; }
    // The colour of the gender chosen.
    int GetShownGenderColour() const { return m_crGender[m_nGender]; }
    // A colour picked in the gender colour button; true (and modified) when it changed.
    bool SetShownGenderColour(int colour);

    // Without a common background the cards take their gender's colour, so the one colour is
    // greyed out and the gender colours are offered; with one it is the other way round.
    bool IsCommonBackgroundEnabled() const { return !m_bNoBackground; }
    bool AreGenderColoursEnabled() const { return m_bNoBackground != 0; }

    std::wstring m_strLineWidth;       // DIAGRAM/PERSONCARD/LINE/Width
    int m_crLine = 0;                  // DIAGRAM/PERSONCARD/LINE/Color
    int m_bNoBackground = 0;           // DIAGRAM/PERSONCARD/BGND/NO
    int m_crBackground = 0;            // DIAGRAM/PERSONCARD/BGND/Color
    int m_crGender[GENDER_COUNT] = {}; // DIAGRAM/PERSONCARD/BGND/GENDER Man, Woman, Other

private:
    int m_nGender = MAN;
};
