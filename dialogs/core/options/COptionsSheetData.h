#pragma once
// The options dialog without its window: the page data of the eight pages, which of them have
// been shown, and Apply. Apply changes the session's settings (which tells every window that
// shows them), so the rest of the program sees applied values at once; Cancel leaves what an
// earlier Apply wrote.

#include <array>
#include <memory>

#include "dialogs/core/options/COptionsChartPageData.h"
#include "dialogs/core/options/COptionsFontPageData.h"
#include "dialogs/core/options/COptionsGeneralPageData.h"
#include "dialogs/core/options/COptionsPersonCardPageData.h"
#include "dialogs/core/options/COptionsReportPageData.h"
#include "dialogs/core/options/COptionsTreePageData.h"
#include "dialogs/core/options/COptionsViewPageData.h"
#include "dialogs/core/options/OptionsSheetLayout.h"

class CFamilySession;
class CTriboraOptions;

class COptionsSheetData {
public:
    struct ApplyResult {
        bool applied = false; // every shown page wrote its values
        bool saved = false;   // and the settings file was written
        int page = -1;        // the page that refused, when one did
        OptionsFieldError error;
    };

    explicit COptionsSheetData(CFamilySession& session);

    const CTriboraOptions& GetOptions() const;
    COptionsPageData& GetPage(int page);
    COptionsGeneralPageData& General() { return m_general; }
    COptionsViewPageData& View() { return m_view; }
    COptionsReportPageData& Report() { return m_report; }
    COptionsFontPageData& ReportFonts() { return m_reportFonts; }
    COptionsChartPageData& Chart() { return m_chart; }
    COptionsFontPageData& ChartFonts() { return m_chartFonts; }
    COptionsPersonCardPageData& PersonCard() { return m_personCard; }
    COptionsTreePageData& Tree() { return m_tree; }

    // A page is shown: the first time, it takes its values from the settings (true then).
    bool ShowPage(int page);
    bool WasShown(int page) const;
    bool IsAnyModified() const;

    // Apply and OK. Every page shown since the dialog opened checks its values; when one
    // refuses, nothing is written and the result names it. Otherwise each shown page writes
    // its values, changed or not, in one change of the session's settings, and the settings file
    // is saved. Pages never shown leave
    // their values alone.
    ApplyResult Apply();
    // Apply, telling the user what went wrong: the refusing field's message, or that the
    // settings file could not be written (the values are applied all the same).
    ApplyResult ApplyAndReport();

private:
    CFamilySession& m_session;
    COptionsGeneralPageData m_general;
    COptionsViewPageData m_view;
    COptionsReportPageData m_report;
    COptionsFontPageData m_reportFonts{false};
    COptionsChartPageData m_chart;
    COptionsFontPageData m_chartFonts{true};
    COptionsPersonCardPageData m_personCard;
    COptionsTreePageData m_tree;
    std::array<COptionsPageData*, OPTIONS_PAGE_COUNT> m_pages;
    std::array<bool, OPTIONS_PAGE_COUNT> m_shown{};
};
