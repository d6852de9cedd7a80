#pragma once
// The application's four print settings: chosen in the print setup dialog, kept for the run of the
// program, read by the print loop and the page geometry.

struct AppPrintSettings {
    // Page passes.
    enum : int { AllPages = 0, OddPages = 1, EvenPages = 2, ManualDuplex = 3 };

    int m_bIgnoreMargins = 0; // lay out on the whole physical sheet
    int m_nPagePasses = AllPages;
    int m_bReverse = 0;
    int m_bCenter = 0; // centre the printout on the sheet
};

// The one set of the running program.
AppPrintSettings& GetAppPrintSettings();
