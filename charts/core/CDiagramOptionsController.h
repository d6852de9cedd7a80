#pragma once
// The chart options dialog without the window: its values, the heading, and which of its rows are
// shown and enabled for the chart type. "Only 3 generations" and "Show all generations" exclude each
// other; three generations force the vertical arrangement; the parent-side list is shown only for
// the horizontal arrangement; the spouses row only for the descendants chart.

#include <string>

class IReportDocument;

class CDiagramOptionsController {
public:
    CDiagramOptionsController(int reportType, IReportDocument* document);

    // "Familie %s" with the family's name.
    std::wstring Heading() const;

    // The clicks and choices of the dialog.
    void OnAllGenerationsClicked(bool checked);
    void OnThreeGenerationsClicked(bool checked);
    void OnArrangementChanged(int arrangement);
    // Applies the rules to the values (run when the dialog opens and after every click).
    void UpdateControls();

    bool ShowSpouses() const { return m_nReportType == 1; }
    bool ShowThreeGenerations() const { return m_nReportType == 0 || m_nReportType == 5; }
    bool ShowAllGenerations() const { return m_nReportType != 12; }
    bool ArrangementEnabled() const { return !(ShowThreeGenerations() && m_bThreeGenerations); }
    bool ShowDirection() const { return m_nArrangement == 0; }

    int m_nReportType;
    IReportDocument* m_pDoc;
    std::wstring m_strTitle;
    int m_nDisplay = 0;
    int m_bAllGenerations = 1;
    int m_bThreeGenerations = 0;
    int m_nDenseBoxes = 0;
    int m_nArrangement = 0;
    int m_nDirection = 0;
    int m_nPartners = 0;
    int m_nPictures = 1;
    int m_bOnePage = 0;
};
