/*
 * Makes a new view for the requested kind of graphic on every call and either hands it over to be
 * opened in a window or prints it directly.
 */
#include "charts/illustrated/IllustratedLauncher.h"

#include "charts/ChartLauncher.h"
#include "charts/core/CDiagramIllustrFullView.h"
#include "charts/core/CDiagramIllustrView.h"
#include "reports/CReportViewWindow.h"

namespace {

constexpr int kIllustratedWindowId = 123;

} // namespace

std::unique_ptr<CReportViewBase> CreateIllustratedView(EIllustratedKind kind, IReportDocument* document) {
    // Any kind other than Large gets the A4 view.
    if (kind == EIllustratedKind::Large)
        return std::make_unique<CDiagramIllustrFullView>(document);
    return std::make_unique<CDiagramIllustrView>(document);
}

CReportViewWindow* OpenIllustrated(wxWindow* parent, IPreviewHost* host, IReportDocument* document,
                                   EIllustratedKind kind) {
    // The temporary unique_ptr passes ownership of the view on with the call.
    return OpenViewWithOptions(parent, host, CreateIllustratedView(kind, document), 0, kIllustratedWindowId);
}

bool PrintIllustratedWithoutPreview(wxWindow* parent, IReportDocument* document, EIllustratedKind kind,
                                    const ReportPrintRequest& request) {
    std::unique_ptr<CReportViewBase> view = CreateIllustratedView(kind, document);
    // A new view has no type yet, so it must be set before printing. The view is destroyed when
    // this function returns.
    view->SetReportType(0, false);
    return PrintReport(*view, parent, request);
}
