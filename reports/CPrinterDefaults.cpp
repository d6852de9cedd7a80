/*
 * Keeps one wxPrintData for the whole program, lets the page setup edit it and computes page
 * measures for the preview. An orientation is passed on to both the shared data and the document's
 * setting, so that the two agree.
 */
#include "reports/CPrinterDefaults.h"

#include <cmath>

#include <wx/paper.h>
#include <wx/printdlg.h>

#include "reports/GtkPrintJob.h"
#include "reports/core/IReportDocument.h"
#include "session/settings/CTriboraOptions.h"

// Created at the first call and returned by reference, so a change made by one caller is seen by
// all.
wxPrintData& GetAppPrintData() {
    static wxPrintData data = [] {
        wxPrintData d;
        if (d.GetPaperId() == wxPAPER_NONE)
            d.SetPaperId(wxPAPER_A4);
        return d;
    }();
    return data;
}

int GetPrinterOrientation() {
    return GetAppPrintData().GetOrientation() == wxLANDSCAPE ? 2 : 1;
}

void SetPrinterOrientation(IReportDocument* document, int orientation) {
    GetAppPrintData().SetOrientation(orientation == 2 ? wxLANDSCAPE : wxPORTRAIT);
    KeepPrintOrientation(document, orientation);
}

bool RunPrintSetup(wxWindow* parent, IReportDocument* document) {
    if (const CTriboraOptions* options = document ? document->GetOptions() : nullptr)
        SetPrinterOrientation(document, options->m_nPrintOrient);
    // The dialog works on a copy; cancelling drops its changes, but the orientation applied above
    // stays.
    wxPageSetupDialogData setup(GetAppPrintData());
    wxPageSetupDialog dialog(parent, &setup);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    GetAppPrintData() = dialog.GetPageSetupDialogData().GetPrintData();
    KeepPrintOrientation(document, GetPrinterOrientation());
    return true;
}

DeviceCaps PreviewDeviceCaps(const wxPrintData& data, int orientation, int dpi) {
    wxSize tenthMm(2100, 2970);
    if (const wxPrintPaperType* paper = wxThePrintPaperDatabase->FindPaperType(data.GetPaperId()))
        tenthMm = paper->GetSize();
    else if (data.GetPaperSize().x > 0 && data.GetPaperSize().y > 0)
        tenthMm = wxSize(data.GetPaperSize().x * 10, data.GetPaperSize().y * 10);
    // Swaps the sides when the paper lies the other way: 2100 x 2970 in landscape becomes 2970 x
    // 2100.
    if ((orientation == 2) != (tenthMm.x > tenthMm.y))
        tenthMm = wxSize(tenthMm.y, tenthMm.x);
    // An inch is 254 tenths of a millimetre: at 300 dpi, 2100 gives 2480 pixels and 2970 gives
    // 3508.
    const auto px = [dpi](double tenths) { return static_cast<int>(std::lround(tenths * dpi / 254.0)); };
    DeviceCaps caps;
    caps.printer = true;
    caps.dpiX = caps.dpiY = dpi;
    caps.physicalWidth = px(tenthMm.x);
    caps.physicalHeight = px(tenthMm.y);
    caps.physicalOffsetX = caps.physicalOffsetY = px(CGtkPrintJob::kDefaultMarginMm * 10);
    caps.horzRes = caps.physicalWidth - 2 * caps.physicalOffsetX;
    caps.vertRes = caps.physicalHeight - 2 * caps.physicalOffsetY;
    return caps;
}
