/*
 * Copies three print switches out of the application's settings on construction and writes them
 * back together with the page passes, which start from 0 whatever the settings held; the print
 * quality and orientation stay in the controller.
 */
#include "reports/core/CPrintSetupController.h"

#include "resources/texts/TextIds.h"

CPrintSetupController::CPrintSetupController(const AppPrintSettings& settings)
    : m_bIgnoreMargins(settings.m_bIgnoreMargins), m_bReverse(settings.m_bReverse),
      m_bCenter(settings.m_bCenter) {}

std::vector<PrintSetupEntry> CPrintSetupController::PagePassEntries(bool printerHasDuplex) {
    std::vector<PrintSetupEntry> entries{{TextId::PrintAll, AppPrintSettings::AllPages},
                                         {TextId::PrintOdd, AppPrintSettings::OddPages},
                                         {TextId::PrintEven, AppPrintSettings::EvenPages}};
    // Manual duplex goes last, so all, odd and even keep positions 0, 1 and 2 whether or not the
    // printer prints both sides; a duplex printer gets three entries.
    if (!printerHasDuplex)
        entries.push_back({TextId::PrintManualDuplex, AppPrintSettings::ManualDuplex});
    return entries;
}

std::vector<PrintSetupEntry> CPrintSetupController::QualityEntries() {
    return {{TextId::PrintQualityHigh, QUALITY_HIGH},
            {TextId::PrintQualityNormal, QUALITY_MEDIUM},
            {TextId::PrintQualityLow, QUALITY_LOW},
            {TextId::PrintQualityDraft, QUALITY_DRAFT}};
}

void CPrintSetupController::StoreInto(AppPrintSettings& settings) const {
    settings.m_bIgnoreMargins = m_bIgnoreMargins;
    settings.m_nPagePasses = m_nPagePasses;
    settings.m_bReverse = m_bReverse;
    settings.m_bCenter = m_bCenter;
}
