/*
 * Turns the caller's hide switches into the show flags the class exposes, and supplies the family
 * heading and the display list as localized texts.
 */
#include "reports/core/CShortReportOptionsController.h"

#include "platform/loc/Localization.h"
#include "reports/core/IReportDocument.h"
#include "reports/core/ReportFormat.h"
#include "resources/texts/TextIds.h"

CShortReportOptionsController::CShortReportOptionsController(IReportDocument* document) : m_pDoc(document) {}

void CShortReportOptionsController::SetOptionGroups(int hideSubtitle, int hideDisplay,
                                                    int hideOptionsButton) {
    // Any nonzero argument hides its part: SetOptionGroups(1, 0, 0) leaves the flags at 0, 1, 1.
    m_bShowSubtitle = hideSubtitle ? 0 : 1;
    m_bShowDisplay = hideDisplay ? 0 : 1;
    m_bShowOptionsButton = hideOptionsButton ? 0 : 1;
}

std::wstring CShortReportOptionsController::FamilyHeading() const {
    // Without a document the heading is still formatted, with an empty name.
    return FormatReportTextId(TextId::ReportFamilyHeading,
                              {m_pDoc ? m_pDoc->GetFamilyName() : std::wstring()});
}

std::vector<std::wstring> CShortReportOptionsController::DisplayEntries() {
    return {LoadLocalizedString(TextId::DisplayShort)};
}
