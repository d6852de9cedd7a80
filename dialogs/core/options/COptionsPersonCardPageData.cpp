/*
 * Carries the card's line, background and gender colours between the settings and the page. The
 * line width is held as text and has to lie within 1 to 20; the gender colours sit in one array,
 * and m_nGender picks the one that the colour button shows and changes.
 */
#include "dialogs/core/options/COptionsPersonCardPageData.h"

#include "session/settings/CTriboraOptions.h"

void COptionsPersonCardPageData::Load(const CTriboraOptions& options) {
    const CDiagramOptions& chart = options.m_DiagramOptions;
    m_strLineWidth = FormatNumberField(chart.m_nLineWidth);
    m_crLine = chart.m_crLine;
    m_bNoBackground = chart.m_bNoBackground;
    m_crBackground = chart.m_crCardBackground;
    m_crGender[MAN] = chart.m_crMan;
    m_crGender[WOMAN] = chart.m_crWoman;
    m_crGender[OTHER] = chart.m_crOther;
    // The gender chosen is not kept in the settings, so after a Load the man's colour is shown.
    m_nGender = MAN;
}

std::optional<OptionsFieldError> COptionsPersonCardPageData::Validate() const {
    return CheckNumberField(m_strLineWidth, kLineWidthRange, 1570);
}

void COptionsPersonCardPageData::Store(CTriboraOptions& options) {
    CDiagramOptions& chart = options.m_DiagramOptions;
    // A width outside the range, such as 21, leaves the stored one as it is, while the colours are
    // still written.
    if (const auto width = ParseNumberField(m_strLineWidth, kLineWidthRange))
        chart.m_nLineWidth = *width;
    chart.m_crLine = m_crLine;
    chart.m_bNoBackground = m_bNoBackground;
    chart.m_crCardBackground = m_crBackground;
    chart.m_crMan = m_crGender[MAN];
    chart.m_crWoman = m_crGender[WOMAN];
    chart.m_crOther = m_crGender[OTHER];
    SetModified(false);
}

bool COptionsPersonCardPageData::SelectGender(int gender) {
    if (gender < MAN || gender >= GENDER_COUNT || gender == m_nGender)
        return false;
    m_nGender = gender;
    SetModified();
    return true;
}

bool COptionsPersonCardPageData::SetShownGenderColour(int colour) {
    if (m_crGender[m_nGender] == colour)
        return false;
    m_crGender[m_nGender] = colour;
    SetModified();
    return true;
}
