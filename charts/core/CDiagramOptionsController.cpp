/*
 * Keeps the option values consistent after a click: both generation handlers store their value and
 * then run UpdateControls, where a checked three-generations choice overrides the arrangement and
 * the show-all choice. A changed arrangement is stored without that pass.
 */
#include "charts/core/CDiagramOptionsController.h"

#include "reports/core/IReportDocument.h"
#include "reports/core/ReportFormat.h"
#include "resources/texts/TextIds.h"

CDiagramOptionsController::CDiagramOptionsController(int reportType, IReportDocument* document)
    : m_nReportType(reportType), m_pDoc(document) {}

std::wstring CDiagramOptionsController::Heading() const {
    return FormatReportTextId(TextId::ReportFamilyHeading,
                              {m_pDoc ? m_pDoc->GetFamilyName() : std::wstring()});
}

void CDiagramOptionsController::OnAllGenerationsClicked(bool checked) {
    m_bAllGenerations = checked ? 1 : 0;
    // Cleared before UpdateControls, which would otherwise switch the new choice off again.
    m_bThreeGenerations = 0;
    UpdateControls();
}

void CDiagramOptionsController::OnThreeGenerationsClicked(bool checked) {
    m_bThreeGenerations = checked ? 1 : 0;
    UpdateControls();
}

void CDiagramOptionsController::OnArrangementChanged(int arrangement) {
    m_nArrangement = arrangement;
}

void CDiagramOptionsController::UpdateControls() {
    if (ShowThreeGenerations() && m_bThreeGenerations) {
        m_nArrangement = 1;
        m_bAllGenerations = 0;
    }
}
