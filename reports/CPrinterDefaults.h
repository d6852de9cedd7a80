#pragma once
// The application's default printer settings (printer, paper, orientation, quality), kept for the
// run of the program, and the page setup that edits them. The setting Print/Orient of the settings
// follows the orientation.

#include <wx/cmndata.h>

#include "reports/core/CReportDevice.h"

class IReportDocument;
class wxWindow;

wxPrintData& GetAppPrintData();
// 1 portrait, 2 landscape.
int GetPrinterOrientation();
// Sets the default orientation and keeps it as the setting Print/Orient of the document's
// settings (changed through the document, and only when it differs; nothing without a document).
void SetPrinterOrientation(IReportDocument* document, int orientation);
// The page setup: the setting Print/Orient applied first; on OK the choices become the defaults
// and the orientation the setting. True when the user accepted.
bool RunPrintSetup(wxWindow* parent, IReportDocument* document);

// The page of the preview: the default paper in the orientation at the layout resolution, with
// GTK's default unprintable edges. No printer is needed.
DeviceCaps PreviewDeviceCaps(const wxPrintData& data, int orientation, int dpi = 300);
