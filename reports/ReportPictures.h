#pragma once
// The pictures of the report windows: the sheet of paper at the top of the report option dialogs,
// the calendar on the date button, and the grey person that stands in for a missing portrait.
// A PNG file "Pictures/<id>.png" in the program folder takes the place of a drawing.

#include <string>

#include <wx/bitmap.h>
#include <wx/image.h>

class CStaticMY;
class wxSizer;
class wxWindow;

enum : int {
    IDB_CALENDAR_BUTTON = 196, // 16 x 16
    IDB_PORTRAIT_PLACEHOLDER = 231,
    IDB_REPORT_SHEET = 256, // 74 x 100
};

// The sheet of paper for the screen, at its size of 74 x 100 logical pixels.
wxBitmap LoadReportSheetBitmap();
// The calendar of the date button for the screen, 16 x 16 logical pixels.
wxBitmap LoadCalendarButtonBitmap();
// The picture of a resource number of the reports (the placeholder portrait, the sheet, the
// calendar) as an image of about width x height pixels; not valid for any other number.
wxImage LoadReportPicture(int id, int width, int height);
// The picture area at the top left of the report option dialogs: the sheet of paper, fitted and
// centred on white, 74 x 100 logical pixels.
wxWindow* NewReportPicture(wxWindow* parent, int id);

// The head of the report and chart option dialogs: the sheet of paper and, beside it, the bold
// heading text, added to the dialog's top sizer with a gap below.
struct ReportDialogHead {
    wxWindow* picture = nullptr;
    CStaticMY* heading = nullptr;
};
ReportDialogHead AddReportDialogHead(wxWindow* dialog, wxSizer* top, int pictureId, int headingId,
                                     const std::wstring& heading, int gap);
