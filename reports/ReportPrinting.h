#pragma once
// Printing a report or chart view: the print setup's own dialog, the system's print dialog (or
// the default printer for a direct print, or a PDF file without any printer), the pages in the
// order chosen, manual duplex as two runs with a prompt between them, and the progress window with
// Cancel. Failures to start show message 91; a cancelled dialog prints nothing, silently.

#include <wx/string.h>

class CReportViewBase;
class wxWindow;

struct ReportPrintRequest {
    enum class Kind { Interactive, Direct, ExportPdf };
    Kind kind = Kind::Interactive;
    wxString pdfPath; // the file of ExportPdf
};

// True when pages were printed.
bool PrintReport(CReportViewBase& view, wxWindow* parent, const ReportPrintRequest& request);
