/*
 * Turns a chart kind into a view and its type number, then either asks for options and opens a
 * preview window or prints at once. Both ways go through the view's SetReportType, whose second
 * argument says whether its dialog is wanted. Ownership of the view passes from the factory to the
 * window, or ends with the print call.
 */
#include "charts/ChartLauncher.h"

#include "charts/CChartServices.h"
#include "charts/core/CDiagramTriboraView.h"
#include "charts/core/CDiagramView.h"
#include "reports/CReportServices.h"
#include "reports/CReportViewWindow.h"
#include "reports/core/PreviewCommands.h"

namespace {

constexpr int kChartWindowId = 122;

} // namespace

int ChartTypeOf(EChartKind kind) {
    switch (kind) {
    case EChartKind::Ancestors:
        return CDiagramView::CHART_ANCESTORS;
    case EChartKind::Descendants:
        return CDiagramView::CHART_DESCENDANTS;
    case EChartKind::AncestorsDescendants:
        return CDiagramView::CHART_BOTH;
    case EChartKind::Family:
        return CDiagramView::CHART_FAMILY;
    case EChartKind::PedigreeTable:
        // The number alone does not tell this kind from the ancestors, whose type is 0 as well;
        // the view class chosen in CreateChartView does.
        return 0;
    }
    return 0;
}

std::unique_ptr<CDiagramView> CreateChartView(EChartKind kind, IReportDocument* document) {
    if (kind == EChartKind::PedigreeTable)
        return std::make_unique<CDiagramTriboraView>(document);
    return std::make_unique<CDiagramView>(document);
}

CReportViewWindow* OpenViewWithOptions(wxWindow* parent, IPreviewHost* host,
                                       std::unique_ptr<CReportViewBase> view, int type, int windowId) {
    {
        // The view's options dialog while the type is set. Those the frame or a test lends
        // already stay in charge.
        std::unique_ptr<CChartServices> charts;
        if (!TRegistry<IChartServices>::Get())
            charts = std::make_unique<CChartServices>(parent);
        std::unique_ptr<CReportServices> reports;
        if (!TRegistry<IReportServices>::Get())
            reports = std::make_unique<CReportServices>(parent);
        // On false the view is destroyed with its unique_ptr. In either case the services made
        // here end with this block, before the window exists.
        if (!view->SetReportType(type, true))
            return nullptr;
    }
    auto* window = new CReportViewWindow(parent, windowId, std::move(view), host);
    window->OnCommand(ID_FILE_PRINT_PREVIEW);
    return window;
}

CReportViewWindow* OpenChart(wxWindow* parent, IPreviewHost* host, IReportDocument* document,
                             EChartKind kind) {
    return OpenViewWithOptions(parent, host, CreateChartView(kind, document), ChartTypeOf(kind),
                               kChartWindowId);
}

bool PrintChartWithoutPreview(wxWindow* parent, IReportDocument* document, EChartKind kind,
                              const ReportPrintRequest& request) {
    std::unique_ptr<CDiagramView> view = CreateChartView(kind, document);
    view->SetReportType(ChartTypeOf(kind), false);
    // Runs after the type is set, so that the stored options are in place when PrintReport uses
    // the view.
    view->LoadOptions();
    return PrintReport(*view, parent, request);
}
