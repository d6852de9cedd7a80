#pragma once
// What the main frame calls to show a chart: the view of the kind is made over the document, its
// options dialog runs, and when the user confirms it the view's window is made as a child of the
// frame and the print preview opens through the frame (IPreviewHost::OpenPreview). Printing a
// chart without its preview makes the view anew with the options chosen last.

#include <memory>

#include "reports/ReportPrinting.h"

class CDiagramView;
class CReportViewBase;
class CReportViewWindow;
class IPreviewHost;
class IReportDocument;
class wxWindow;

enum class EChartKind {
    Ancestors,            // chart type 0
    Descendants,          // chart type 1
    AncestorsDescendants, // chart type 5
    Family,               // chart type 12
    PedigreeTable,        // the pedigree table (report type 0)
};

// The chart type the view of the kind is set to (SetReportType).
int ChartTypeOf(EChartKind kind);
// A new view of the kind over the document, its type not yet set.
std::unique_ptr<CDiagramView> CreateChartView(EChartKind kind, IReportDocument* document);

// Sets the view's type with its options dialog and, when the user confirms it, makes the view's
// window as a child of parent and opens the preview; null when cancelled.
CReportViewWindow* OpenViewWithOptions(wxWindow* parent, IPreviewHost* host,
                                       std::unique_ptr<CReportViewBase> view, int type, int windowId);
// The chart's window with its preview open; null when the options dialog was cancelled. The window
// belongs to parent (the frame destroys it when the preview closes); its view lives as long as it.
CReportViewWindow* OpenChart(wxWindow* parent, IPreviewHost* host, IReportDocument* document,
                             EChartKind kind);
// Prints the chart of the kind with the options chosen last, without a dialog of options.
bool PrintChartWithoutPreview(wxWindow* parent, IReportDocument* document, EChartKind kind,
                              const ReportPrintRequest& request);
