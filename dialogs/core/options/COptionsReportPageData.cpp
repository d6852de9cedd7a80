#include "dialogs/core/options/COptionsReportPageData.h"

#include "session/settings/CTriboraOptions.h"

void COptionsReportPageData::Load(const CTriboraOptions& options) {
    const CReportOptions& report = options.m_ReportOptions;
    m_bPage1 = report.m_bPage1;
    m_nFotos = report.m_nFotos;
    m_bOnlyName = report.m_bOnlyName;
    m_bAllNames = report.m_bAllNames;
}

void COptionsReportPageData::Store(CTriboraOptions& options) {
    CReportOptions& report = options.m_ReportOptions;
    report.m_bPage1 = m_bPage1;
    report.m_nFotos = m_nFotos;
    report.m_bOnlyName = m_bOnlyName;
    report.m_bAllNames = m_bAllNames;
    SetModified(false);
}
