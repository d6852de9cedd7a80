/*
 * Copies seven chart switches from the settings' chart group to the page and back, with no check
 * of their values. Store writes all seven, changed or not, so Load must run first or the members'
 * zeros would replace the stored switches.
 */
#include "dialogs/core/options/COptionsChartPageData.h"

#include "session/settings/CTriboraOptions.h"

void COptionsChartPageData::Load(const CTriboraOptions& options) {
    const CDiagramOptions& chart = options.m_DiagramOptions;
    m_bPage = chart.m_bPage;
    m_bFantom = chart.m_bFantom;
    m_bOnlyName = chart.m_bOnlyName;
    m_bAllNames = chart.m_bAllNames;
    m_bCompression = chart.m_bCompression;
    m_bFooter = chart.m_bFooter;
    m_bFrame = chart.m_bFrame;
}

void COptionsChartPageData::Store(CTriboraOptions& options) {
    CDiagramOptions& chart = options.m_DiagramOptions;
    chart.m_bPage = m_bPage;
    chart.m_bFantom = m_bFantom;
    chart.m_bOnlyName = m_bOnlyName;
    chart.m_bAllNames = m_bAllNames;
    chart.m_bCompression = m_bCompression;
    chart.m_bFooter = m_bFooter;
    chart.m_bFrame = m_bFrame;
    SetModified(false);
}
