#include "charts/illustrated/IllustratedLauncher.h"

#include "charts/CChartServices.h"
#include "charts/core/CDiagramIllustrFullView.h"
#include "charts/core/CDiagramIllustrView.h"
#include "reports/CReportServices.h"
#include "reports/CReportViewWindow.h"
#include "reports/core/PreviewCommands.h"

namespace {

constexpr int kIllustratedWindowId = 123;

} // namespace

std::unique_ptr<CReportViewBase> CreateIllustratedView(EIllustratedKind kind, IReportDocument* document) {
    if (kind == EIllustratedKind::Large)
        return std::make_unique<CDiagramIllustrFullView>(document);
    return std::make_unique<CDiagramIllustrView>(document);
}

CReportViewWindow* OpenIllustrated(wxWindow* parent, IPreviewHost* host, IReportDocument* document,
                                   EIllustratedKind kind) {
    std::unique_ptr<CReportViewBase> view = CreateIllustratedView(kind, document);
    {
        // The options dialog while the type is set; services the frame or a test lends stay.
        std::unique_ptr<CChartServices> charts;
        if (!TRegistry<IChartServices>::Get())
            charts = std::make_unique<CChartServices>(parent);
        std::unique_ptr<CReportServices> reports;
        if (!TRegistry<IReportServices>::Get())
            reports = std::make_unique<CReportServices>(parent);
        if (!view->SetReportType(0, true))
            return nullptr;
    }
    auto* window = new CReportViewWindow(parent, kIllustratedWindowId, std::move(view), host);
    window->OnCommand(ID_FILE_PRINT_PREVIEW);
    return window;
}

bool PrintIllustratedWithoutPreview(wxWindow* parent, IReportDocument* document, EIllustratedKind kind,
                                    const ReportPrintRequest& request) {
    std::unique_ptr<CReportViewBase> view = CreateIllustratedView(kind, document);
    view->SetReportType(0, false);
    return PrintReport(*view, parent, request);
}
