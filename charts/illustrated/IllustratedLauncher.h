#pragma once
// What the main frame calls to show an illustrated graphic: the view is made over the document,
// its options dialog runs, and when the user confirms it the view's window is made as a child of
// the frame and the print preview opens through the frame. Printing without the preview makes the
// view anew with the options chosen last.

#include <memory>

#include "reports/ReportPrinting.h"

class CReportViewBase;
class CReportViewWindow;
class IPreviewHost;
class IReportDocument;
class wxWindow;

enum class EIllustratedKind {
    A4,    // the graphic on one A4 page over a background picture
    Large, // the large graphic with a tile set
};

// A new view of the kind over the document, its type not yet set.
std::unique_ptr<CReportViewBase> CreateIllustratedView(EIllustratedKind kind, IReportDocument* document);
// The graphic's window with its preview open; null when the options dialog was cancelled or the
// graphic cannot be made. The window belongs to parent.
CReportViewWindow* OpenIllustrated(wxWindow* parent, IPreviewHost* host, IReportDocument* document,
                                   EIllustratedKind kind);
// Prints the graphic with the options chosen last, without a dialog of options.
bool PrintIllustratedWithoutPreview(wxWindow* parent, IReportDocument* document, EIllustratedKind kind,
                                    const ReportPrintRequest& request);
