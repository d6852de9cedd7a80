#pragma once
// The exports of a report or chart view: its pages as picture files (PNG, BMP, JPEG, GIF or TIFF
// by the file name, one file per page, on white) and the whole report as an RTF file, each with
// its file chooser; and a picture made into an RTF picture group for the reports that show
// portraits.

#include <string>

#include <wx/string.h>

#include "platform/graphics/Geometry.h"
#include "reports/core/CReportDevice.h"

class CReportViewBase;
class wxWindow;

// Who names the file of an export in place of the file chooser, while one is lent through the
// registry (TScopedRegistration<IExportFileChooser>): the chosen path, empty for cancelled.
class IExportFileChooser {
public:
    virtual ~IExportFileChooser() = default;
    virtual wxString ChooseFile(const wxString& title, const wxString& folder, const wxString& file) = 0;
};

// Draws every page with the layout of device (the preview's) into a bitmap and saves it under the
// page's file name; rect limits the picture (null: the page with its footer). A picture larger than
// the program makes gives message 3175, a file that cannot be written message 90 with its name;
// both end the export with false. The view's layout and current page are as before.
bool SavePagesAsPictures(CReportViewBase& view, const DeviceCaps& device, const std::wstring& path,
                         const gfx::Rect* rect = nullptr);
// The file chooser, then SavePagesAsPictures; false when cancelled or failed.
bool SaveAsPicture(CReportViewBase& view, const DeviceCaps& device, wxWindow* parent);
// The file chooser, then the RTF file; false when cancelled or failed.
bool ExportRtf(CReportViewBase& view, wxWindow* parent);
// The file chooser, then every page printed into that PDF file (the print path without a
// printer); false when cancelled or failed.
bool ExportPdf(CReportViewBase& view, wxWindow* parent);

// A picture file (or, when it cannot be read, the program's picture resourceId) fitted into w x h
// pixels on white, as an RTF picture group; empty when neither can be drawn.
std::wstring PictureToRtf(const std::wstring& path, int resourceId, int w, int h);

// A filter of the localisation ("text|*.PNG|...") for the GTK file chooser, whose patterns are
// case-sensitive: each pattern also in small letters, blanks taken off, empty entries dropped.
wxString MakeFileChooserFilter(const wxString& filter);
