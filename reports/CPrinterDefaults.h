#pragma once
// The application's default printer settings (printer, paper, orientation, quality), kept for the
// run of the program, and the page setup that edits them. The setting Print/Orient of the settings
// follows the orientation.

#include <wx/cmndata.h>

#include "reports/core/CReportDevice.h"

class CTriboraOptions;
class wxWindow;

wxPrintData& GetAppPrintData();
// 1 portrait, 2 landscape.
int GetPrinterOrientation();
// Sets the default orientation and stores it as the setting Print/Orient.
void SetPrinterOrientation(CTriboraOptions* options, int orientation);
// The page setup: the setting Print/Orient applied first; on OK the choices become the defaults
// and the orientation the setting. True when the user accepted.
bool RunPrintSetup(wxWindow* parent, CTriboraOptions* options);

// The page of the preview: the default paper in the orientation at the layout resolution, with
// GTK's default unprintable edges. No printer is needed.
DeviceCaps PreviewDeviceCaps(const wxPrintData& data, int orientation, int dpi = 300);
