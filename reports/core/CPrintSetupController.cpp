#include "reports/core/CPrintSetupController.h"

#include "reports/core/ReportTexts.h"

CPrintSetupController::CPrintSetupController(const AppPrintSettings& settings)
    : m_bIgnoreMargins(settings.m_bIgnoreMargins), m_bReverse(settings.m_bReverse),
      m_bCenter(settings.m_bCenter) {}

std::vector<PrintSetupEntry> CPrintSetupController::PagePassEntries(bool printerHasDuplex) {
    std::vector<PrintSetupEntry> entries{{IDS_PRINT_ALL, AppPrintSettings::AllPages},
                                         {IDS_PRINT_ODD, AppPrintSettings::OddPages},
                                         {IDS_PRINT_EVEN, AppPrintSettings::EvenPages}};
    if (!printerHasDuplex)
        entries.push_back({IDS_PRINT_MANUAL_DUPLEX, AppPrintSettings::ManualDuplex});
    return entries;
}

std::vector<PrintSetupEntry> CPrintSetupController::QualityEntries() {
    return {{IDS_PRINT_QUALITY_HIGH, QUALITY_HIGH},
            {IDS_PRINT_QUALITY_NORMAL, QUALITY_MEDIUM},
            {IDS_PRINT_QUALITY_LOW, QUALITY_LOW},
            {IDS_PRINT_QUALITY_DRAFT, QUALITY_DRAFT}};
}

void CPrintSetupController::StoreInto(AppPrintSettings& settings) const {
    settings.m_bIgnoreMargins = m_bIgnoreMargins;
    settings.m_nPagePasses = m_nPagePasses;
    settings.m_bReverse = m_bReverse;
    settings.m_bCenter = m_bCenter;
}
