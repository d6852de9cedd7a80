#pragma once
// What the main frame calls to show a report: the view of the kind is made over the document, its
// options dialog runs, and when the user confirms it the view's window is made as a child of the
// frame and the print preview opens through the frame (IPreviewHost::OpenPreview). Printing a
// report without its preview makes the view anew with the options chosen last.

#include "reports/ReportPrinting.h"
#include "reports/core/ReportFactory.h"

class CReportViewWindow;
class IPreviewHost;
class IReportDocument;
class wxWindow;

// The report's window with its preview open; null when the options dialog was cancelled or the
// view could not be made. The window belongs to parent (the frame destroys it when the preview
// closes); its view lives as long as it.
CReportViewWindow* OpenReport(wxWindow* parent, IPreviewHost* host, IReportDocument* document,
                              EReportKind kind);
// Prints the report of the kind with the options chosen last, without a dialog of options.
bool PrintReportWithoutPreview(wxWindow* parent, IReportDocument* document, EReportKind kind,
                               const ReportPrintRequest& request);
