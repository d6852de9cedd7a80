/*
 * Copies the line width, the two colours and the dot flag between the diagram options and the
 * page's fields; the width is the only one held as text, so it is the only one Validate can
 * refuse.
 */
#include "dialogs/core/options/COptionsTreePageData.h"

#include "session/settings/CTriboraOptions.h"

void COptionsTreePageData::Load(const CTriboraOptions& options) {
    const CDiagramOptions& chart = options.m_DiagramOptions;
    m_strLineWidth = FormatNumberField(chart.m_nConnectionWidth);
    m_crLine = chart.m_crConnection;
    m_bDot = chart.m_bDot;
    m_crBackground = chart.m_crTreeBackground;
}

std::optional<OptionsFieldError> COptionsTreePageData::Validate() const {
    return CheckNumberField(m_strLineWidth, kLineWidthRange, 1586);
}

void COptionsTreePageData::Store(CTriboraOptions& options) {
    CDiagramOptions& chart = options.m_DiagramOptions;
    // A width that does not parse leaves the stored one as it was, while the other fields are
    // written regardless.
    if (const auto width = ParseNumberField(m_strLineWidth, kLineWidthRange))
        chart.m_nConnectionWidth = *width;
    chart.m_crConnection = m_crLine;
    chart.m_bDot = m_bDot;
    chart.m_crTreeBackground = m_crBackground;
    SetModified(false);
}
