#pragma once
// The print setup's own choices, beside what the system's print dialog offers (printer, paper,
// orientation, copies, range): the page passes (all, odd, even pages or manual duplex), reverse
// order, ignoring the printer margins, centring on the sheet and the print quality. Starts from the
// application's print settings and stores the choices back into them after OK.

#include <vector>

#include "reports/core/AppPrintSettings.h"

struct PrintSetupEntry {
    int textId = 0;
    int data = 0;
};

class CPrintSetupController {
public:
    // Print qualities as the printer settings number them.
    enum : int { QUALITY_HIGH = -4, QUALITY_MEDIUM = -3, QUALITY_LOW = -2, QUALITY_DRAFT = -1 };

    explicit CPrintSetupController(const AppPrintSettings& settings);

    // All, odd and even pages, and manual duplex for a printer that cannot print both sides.
    static std::vector<PrintSetupEntry> PagePassEntries(bool printerHasDuplex);
    static std::vector<PrintSetupEntry> QualityEntries();

    void LockOrientation() { m_bOrientationChoice = 0; }
    // The four choices into the application's settings (after OK).
    void StoreInto(AppPrintSettings& settings) const;

    int m_bIgnoreMargins = 0;
    int m_bReverse = 0;
    int m_bCenter = 0;
    int m_nPagePasses = 0; // index into PagePassEntries: 0 all, 1 odd, 2 even, 3 manual duplex
    int m_nPrintQuality = QUALITY_HIGH;
    int m_bOrientationChoice = 1;
    int m_nPresetOrientation = -1; // -1 the printer's, 1 portrait, else landscape
};
