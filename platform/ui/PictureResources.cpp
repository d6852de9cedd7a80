#include "platform/ui/PictureResources.h"

#include <cmath>
#include <memory>

#include <wx/brush.h>
#include <wx/filename.h>
#include <wx/graphics.h>
#include <wx/pen.h>

#include "platform/core/ProgramFolder.h"

namespace {

// Draws one built-in picture into a gc over a square of side s.
using Painter = void (*)(wxGraphicsContext& gc, double s);

void PaintProgramIcon(wxGraphicsContext& gc, double s) {
    // A rounded green tile with a small white family tree: two parents and a child.
    gc.SetPen(wxPen(wxColour(46, 110, 62), std::max(1.0, s / 32)));
    gc.SetBrush(gc.CreateLinearGradientBrush(0, 0, 0, s, wxColour(92, 170, 104), wxColour(52, 126, 70)));
    gc.DrawRoundedRectangle(s * 0.03, s * 0.03, s * 0.94, s * 0.94, s * 0.18);
    gc.SetPen(wxPen(*wxWHITE, std::max(1.0, s / 16)));
    wxGraphicsPath path = gc.CreatePath();
    path.MoveToPoint(s * 0.28, s * 0.34);
    path.AddLineToPoint(s * 0.28, s * 0.5);
    path.AddLineToPoint(s * 0.72, s * 0.5);
    path.AddLineToPoint(s * 0.72, s * 0.34);
    path.MoveToPoint(s * 0.5, s * 0.5);
    path.AddLineToPoint(s * 0.5, s * 0.66);
    gc.StrokePath(path);
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.SetBrush(*wxWHITE_BRUSH);
    const double r = s * 0.12;
    gc.DrawEllipse(s * 0.28 - r, s * 0.26 - r, 2 * r, 2 * r);
    gc.DrawEllipse(s * 0.72 - r, s * 0.26 - r, 2 * r, 2 * r);
    gc.DrawEllipse(s * 0.5 - r, s * 0.76 - r, 2 * r, 2 * r);
}

void PaintMessagePicture(wxGraphicsContext& gc, double s) {
    // A sheet of paper with lines of text and a folded corner.
    const double l = s * 0.18, t = s * 0.06, w = s * 0.64, h = s * 0.88, fold = s * 0.18;
    wxGraphicsPath sheet = gc.CreatePath();
    sheet.MoveToPoint(l, t);
    sheet.AddLineToPoint(l + w - fold, t);
    sheet.AddLineToPoint(l + w, t + fold);
    sheet.AddLineToPoint(l + w, t + h);
    sheet.AddLineToPoint(l, t + h);
    sheet.CloseSubpath();
    gc.SetPen(wxPen(wxColour(120, 132, 150), std::max(1.0, s / 40)));
    gc.SetBrush(
        gc.CreateLinearGradientBrush(l, t, l + w, t + h, wxColour(255, 255, 255), wxColour(226, 232, 242)));
    gc.DrawPath(sheet);
    wxGraphicsPath corner = gc.CreatePath();
    corner.MoveToPoint(l + w - fold, t);
    corner.AddLineToPoint(l + w - fold, t + fold);
    corner.AddLineToPoint(l + w, t + fold);
    gc.SetBrush(wxBrush(wxColour(200, 210, 226)));
    gc.DrawPath(corner);
    gc.SetPen(wxPen(wxColour(70, 110, 180), std::max(1.0, s / 24)));
    for (int line = 0; line < 5; ++line) {
        double y = t + s * 0.3 + line * s * 0.11;
        double right = l + w - s * (line == 4 ? 0.28 : 0.1);
        gc.StrokeLine(l + s * 0.1, y, right, y);
    }
}

void PaintCalendarPicture(wxGraphicsContext& gc, double s) {
    // A calendar sheet: a red header with two rings and a grid of days.
    const double l = s * 0.08, t = s * 0.14, w = s * 0.84, h = s * 0.8;
    gc.SetPen(wxPen(wxColour(120, 120, 130), std::max(1.0, s / 40)));
    gc.SetBrush(*wxWHITE_BRUSH);
    gc.DrawRoundedRectangle(l, t, w, h, s * 0.06);
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.SetBrush(
        gc.CreateLinearGradientBrush(0, t, 0, t + h * 0.26, wxColour(222, 74, 66), wxColour(178, 40, 36)));
    gc.DrawRoundedRectangle(l, t, w, h * 0.26, s * 0.06);
    gc.DrawRectangle(l, t + h * 0.14, w, h * 0.12);
    gc.SetBrush(wxBrush(wxColour(90, 90, 100)));
    for (double x : {0.3, 0.7})
        gc.DrawRoundedRectangle(s * x - s * 0.04, s * 0.06, s * 0.08, s * 0.18, s * 0.04);
    gc.SetBrush(wxBrush(wxColour(150, 160, 178)));
    const double cell = w / 6;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 5; ++col) {
            if (row == 1 && col == 2)
                gc.SetBrush(wxBrush(wxColour(214, 60, 52)));
            gc.DrawRectangle(l + cell * (col + 0.7), t + h * 0.36 + row * h * 0.2, cell * 0.6, h * 0.12);
            if (row == 1 && col == 2)
                gc.SetBrush(wxBrush(wxColour(150, 160, 178)));
        }
}

void PaintPerson(wxGraphicsContext& gc, double s, const wxColour& top, const wxColour& bottom) {
    // A head and shoulders on a soft round backdrop.
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.SetBrush(gc.CreateRadialGradientBrush(s / 2, s * 0.4, s / 2, s * 0.4, s * 0.6, wxColour(250, 250, 252),
                                             wxColour(216, 222, 232)));
    gc.DrawRoundedRectangle(0, 0, s, s, s * 0.12);
    gc.SetBrush(gc.CreateLinearGradientBrush(0, s * 0.15, 0, s, top, bottom));
    gc.DrawEllipse(s * 0.32, s * 0.14, s * 0.36, s * 0.38);
    wxGraphicsPath body = gc.CreatePath();
    body.MoveToPoint(s * 0.14, s);
    body.AddCurveToPoint(s * 0.14, s * 0.62, s * 0.3, s * 0.56, s * 0.5, s * 0.56);
    body.AddCurveToPoint(s * 0.7, s * 0.56, s * 0.86, s * 0.62, s * 0.86, s);
    body.CloseSubpath();
    gc.FillPath(body);
}

void PaintPerson1(wxGraphicsContext& gc, double s) {
    PaintPerson(gc, s, wxColour(132, 156, 196), wxColour(78, 100, 146));
}
void PaintPerson2(wxGraphicsContext& gc, double s) {
    PaintPerson(gc, s, wxColour(196, 140, 160), wxColour(150, 88, 112));
}

struct BuiltIn {
    int id;
    int size;
    Painter paint;
};

const BuiltIn kBuiltIns[] = {
    {IDR_MAINFRAME, 32, PaintProgramIcon},
    {IDB_MESSAGE_PICTURE, 48, PaintMessagePicture},
    {IDB_CALENDAR_PICTURE, 48, PaintCalendarPicture},
    {IDB_PERSON_PLACEHOLDER, 48, PaintPerson1},
    {IDB_PERSON_PLACEHOLDER_2, 48, PaintPerson2},
};

const BuiltIn* FindBuiltIn(int id) {
    for (const BuiltIn& builtIn : kBuiltIns)
        if (builtIn.id == id)
            return &builtIn;
    return nullptr;
}

wxString ResourceFile(int id) {
    return wxString((ExecutableFolder() / "Pictures" / (std::to_string(id) + ".png")).native());
}

} // namespace

void EnsureImageHandlers() {
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    if (!wxImage::FindHandler(wxBITMAP_TYPE_JPEG))
        wxImage::AddHandler(new wxJPEGHandler);
    if (!wxImage::FindHandler(wxBITMAP_TYPE_GIF))
        wxImage::AddHandler(new wxGIFHandler);
    if (!wxImage::FindHandler(wxBITMAP_TYPE_TIFF))
        wxImage::AddHandler(new wxTIFFHandler);
}

wxSize GetPictureResourceSize(int id) {
    wxImage image;
    if (wxFileName::FileExists(ResourceFile(id)) && LoadPictureResource(id, image))
        return image.GetSize();
    const BuiltIn* builtIn = FindBuiltIn(id);
    return builtIn ? wxSize(builtIn->size, builtIn->size) : wxSize(0, 0);
}

bool LoadPictureResource(int id, wxImage& image, double scale) {
    EnsureImageHandlers();
    const wxString file = ResourceFile(id);
    if (wxFileName::FileExists(file)) {
        wxImage loaded;
        if (loaded.LoadFile(file, wxBITMAP_TYPE_PNG)) {
            image = loaded;
            return true;
        }
    }
    const BuiltIn* builtIn = FindBuiltIn(id);
    if (!builtIn)
        return false;
    const int side = std::max(1, static_cast<int>(builtIn->size * (scale > 0 ? scale : 1.0)));
    wxImage drawn(side, side);
    drawn.InitAlpha();
    std::fill_n(drawn.GetAlpha(), side * side, static_cast<unsigned char>(0));
    {
        std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(drawn));
        if (!gc)
            return false;
        gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
        builtIn->paint(*gc, side);
    }
    image = drawn;
    return true;
}
