#pragma once
// What the main window calls to show and to print the presentations of one kind of view (text
// reports, charts, the pedigree table, the illustrated graphics): open makes the view of the
// report type, runs its options dialog and opens its preview through the host (null when the
// options were cancelled); print prints the view of the report type without its options dialog,
// with the options chosen last. A kind without launcher keeps its commands disabled.

#include <functional>
#include <map>

#include "reports/ReportPrinting.h"

class CReportViewWindow;
class IPreviewHost;
class IReportDocument;
class wxWindow;

struct PresentationLauncher {
    std::function<CReportViewWindow*(wxWindow* parent, IPreviewHost* host, IReportDocument* document,
                                     int reportType)>
        open;
    std::function<bool(wxWindow* parent, IReportDocument* document, int reportType,
                       const ReportPrintRequest& request)>
        print;
};

// The program's launchers by kind of presentation (EPresentationKind).
std::map<int, PresentationLauncher> GetProgramLaunchers();
