/*
 * Makes a report view of the wanted kind and either gives it to a new window that opens the
 * preview, or prints it directly and drops it.
 */
#include "reports/ReportLauncher.h"

#include "reports/CReportViewWindow.h"
#include "reports/IPreviewHost.h"
#include "reports/core/CReportViewBase.h"
#include "reports/core/PreviewCommands.h"

namespace {

constexpr int kReportWindowId = 122;

} // namespace

CReportViewWindow* OpenReport(wxWindow* parent, IPreviewHost* host, IReportDocument* document,
                              EReportKind kind) {
    std::unique_ptr<CReportViewBase> view = CreateReportView(kind, document);
    // On a cancel the unique_ptr destroys the view before any window exists.
    if (!view || !view->SetReportType(ReportTypeOf(kind), true))
        return nullptr;
    // The window takes over the view here, so view is empty from this line on.
    auto* window = new CReportViewWindow(parent, kReportWindowId, std::move(view), host);
    window->OnCommand(ID_FILE_PRINT_PREVIEW);
    return window;
}

bool PrintReportWithoutPreview(wxWindow* parent, IReportDocument* document, EReportKind kind,
                               const ReportPrintRequest& request) {
    std::unique_ptr<CReportViewBase> view = CreateReportView(kind, document);
    if (!view)
        return false;
    view->SetReportType(ReportTypeOf(kind), false);
    // Stands in for the options dialog, which this path does not show.
    view->LoadOptions();
    return PrintReport(*view, parent, request);
}
