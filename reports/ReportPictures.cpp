/*
 * Supplies the pictures of the report dialogs and exports, each with a painter that draws it by
 * code in proportion to the size asked for. The Load functions hand a resource id, a size and the
 * matching painter to the shared picture loader. NewReportPicture shows the report sheet in a
 * window of its own, and AddReportDialogHead puts such a window beside a heading at the top of a
 * dialog.
 */
#include "reports/ReportPictures.h"

#include <algorithm>

#include <wx/dcbuffer.h>
#include <wx/graphics.h>
#include <wx/sizer.h>
#include <wx/window.h>

#include "platform/ui/CStaticMY.h"
#include "platform/ui/PaintedPictures.h"
#include "platform/ui/PictureResources.h"
#include "platform/ui/Pictures.h"

namespace {

// A white sheet with a folded corner and lines of text.
void PaintReportSheet(wxGraphicsContext& gc, double w, double h) {
    const double fold = w * 0.25;
    // Line widths grow with the picture from a base of 74 pixels: 1 at that width, 2 at 148, and
    // never less than 1.
    const double line = std::max(1.0, w / 74.0);
    wxGraphicsPath sheet = gc.CreatePath();
    sheet.MoveToPoint(line, line);
    sheet.AddLineToPoint(w - fold, line);
    sheet.AddLineToPoint(w - line, fold);
    sheet.AddLineToPoint(w - line, h - line);
    sheet.AddLineToPoint(line, h - line);
    sheet.CloseSubpath();
    gc.SetPen(wxPen(wxColour(128, 128, 128), static_cast<int>(line)));
    gc.SetBrush(wxBrush(wxColour(255, 255, 255)));
    gc.DrawPath(sheet);
    wxGraphicsPath corner = gc.CreatePath();
    corner.MoveToPoint(w - fold, line);
    corner.AddLineToPoint(w - fold, fold);
    corner.AddLineToPoint(w - line, fold);
    gc.SetBrush(wxBrush(wxColour(224, 224, 224)));
    gc.DrawPath(corner);
    // The title line, then the lines of the entries.
    gc.SetPen(wxPen(wxColour(70, 90, 140), static_cast<int>(line * 3)));
    gc.StrokeLine(w * 0.15, h * 0.16, w * 0.6, h * 0.16);
    gc.SetPen(wxPen(wxColour(160, 160, 160), static_cast<int>(line * 2)));
    for (int i = 0; i < 8; ++i) {
        const double y = h * (0.32 + i * 0.08);
        // Each third line is short, like the end of a paragraph: i = 2 and 5 stop at 0.55 of the
        // width, the others at 0.85.
        const double end = i % 3 == 2 ? 0.55 : 0.85;
        gc.StrokeLine(w * 0.15, y, w * end, y);
    }
}

// A small calendar sheet: a red head with two rings over a grid of days.
void PaintCalendarButton(wxGraphicsContext& gc, double w, double h) {
    // The drawing is laid out on a grid of 16 units, so at 16 x 16 pixels one unit is one pixel.
    // Pens are held at 1 pixel or more for smaller sizes.
    const double u = std::min(w, h) / 16.0;
    gc.SetPen(wxPen(wxColour(90, 90, 90), std::max(1, static_cast<int>(u))));
    gc.SetBrush(wxBrush(wxColour(255, 255, 255)));
    gc.DrawRectangle(1 * u, 2 * u, 14 * u, 13 * u);
    gc.SetBrush(wxBrush(wxColour(200, 40, 40)));
    gc.DrawRectangle(1 * u, 2 * u, 14 * u, 4 * u);
    gc.SetPen(wxPen(wxColour(60, 60, 60), std::max(1, static_cast<int>(u))));
    gc.StrokeLine(5 * u, 1 * u, 5 * u, 4 * u);
    gc.StrokeLine(11 * u, 1 * u, 11 * u, 4 * u);
    gc.SetBrush(wxBrush(wxColour(120, 120, 120)));
    gc.SetPen(*wxTRANSPARENT_PEN);
    // The last column starts at 3 + 3 * 3 = 12 units and the last row at 8 + 2 * 2.2 = 12.4, so
    // the days end at 13.6 both ways, inside the sheet's edge at 15.
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column)
            gc.DrawRectangle((3 + column * 3) * u, (8 + row * 2.2) * u, 1.6 * u, 1.2 * u);
}

// A grey head and shoulders on a light ground.
void PaintPortraitPlaceholder(wxGraphicsContext& gc, double w, double h) {
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.SetBrush(wxBrush(wxColour(236, 236, 236)));
    gc.DrawRectangle(0, 0, w, h);
    gc.SetBrush(wxBrush(wxColour(170, 170, 170)));
    const double r = std::min(w, h) * 0.2;
    gc.DrawEllipse(w / 2 - r, h * 0.18, 2 * r, 2 * r);
    // The shoulders reach from 0.6 to 1.3 of the height; the picture's lower edge cuts them off.
    gc.DrawEllipse(w * 0.18, h * 0.6, w * 0.64, h * 0.7);
}

} // namespace

wxBitmap LoadReportSheetBitmap() {
    return LoadPaintedBitmap(IDB_REPORT_SHEET, 74, 100, PaintReportSheet);
}

wxBitmap LoadCalendarButtonBitmap() {
    return LoadPaintedBitmap(IDB_CALENDAR_BUTTON, 16, 16, PaintCalendarButton);
}

wxImage LoadReportPicture(int id, int width, int height) {
    switch (id) {
    case IDB_PORTRAIT_PLACEHOLDER:
        return LoadPaintedPicture(id, width, height, 1.0, PaintPortraitPlaceholder);
    case IDB_REPORT_SHEET:
        return LoadPaintedPicture(id, width, height, 1.0, PaintReportSheet);
    case IDB_CALENDAR_BUTTON:
        return LoadPaintedPicture(id, width, height, 1.0, PaintCalendarButton);
    default:
        // An invalid image tells the caller that no painter exists for the id; PictureToRtf then
        // turns to the picture resources.
        return wxImage();
    }
}

wxWindow* NewReportPicture(wxWindow* parent, int id) {
    // The parent owns the window and destroys it. The id only names the window; the paint handler
    // draws the report sheet whatever it is.
    auto* picture = new wxWindow(parent, id, wxDefaultPosition, parent->FromDIP(wxSize(74, 100)));
    // wxAutoBufferedPaintDC requires this style, and it also stops the background from being
    // erased separately, which would flicker.
    picture->SetBackgroundStyle(wxBG_STYLE_PAINT);
    picture->Bind(wxEVT_PAINT, [picture](wxPaintEvent&) {
        wxAutoBufferedPaintDC dc(picture);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        const wxBitmap sheet = LoadReportSheetBitmap();
        if (sheet.IsOk())
            DrawBitmapFit(dc, wxRect(picture->GetClientSize()), sheet, true, true, true);
    });
    return picture;
}

// The dialog owns both controls and top owns the row, so the returned head holds plain pointers
// that last as long as the dialog.
ReportDialogHead AddReportDialogHead(wxWindow* dialog, wxSizer* top, int pictureId, int headingId,
                                     const std::wstring& heading, int gap) {
    ReportDialogHead head;
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    head.picture = NewReportPicture(dialog, pictureId);
    row->Add(head.picture, 0, wxALL, gap);
    head.heading = new CStaticMY(true, wxNullColour, *wxBLACK);
    // Created without text; the heading comes with SetParams, which follows once the control
    // exists.
    head.heading->Create(dialog, headingId, wxString(), wxDefaultPosition, wxDefaultSize, wxST_ELLIPSIZE_END);
    head.heading->SetParams(true, wxNullColour, *wxBLACK, true, false, heading, 1.0);
    // Proportion 1 gives the heading the width the picture leaves, and a longer text is cut with
    // an ellipsis.
    row->Add(head.heading, 1, wxALIGN_CENTER_VERTICAL | wxALL, gap);
    top->Add(row, 0, wxEXPAND);
    top->AddSpacer(gap);
    return head;
}
