/*
 * Writes a report view out as pictures, RTF or PDF, and turns a single picture into RTF. The three
 * exports share ChooseExportFile, which ends them early when it returns an empty path; then
 * pictures are drawn here page by page, RTF is left to the view, and PDF goes through PrintReport.
 * SavePagesAsPictures changes the view's layout state and current page while it draws, so it saves
 * them first and puts them back on each way out. SaveImage does the writing of one page and leaves
 * the messages to its caller.
 */
#include "reports/ReportExports.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/display.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/palette.h>
#include <wx/tokenzr.h>
#include <wx/utils.h>

#include "platform/core/FileSystemPath.h"
#include "platform/core/Registry.h"
#include "platform/core/UserInterface.h"
#include "platform/loc/Localization.h"
#include "platform/loc/MessageBoxes.h"
#include "platform/ui/CWxDrawingSurface.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/PictureResources.h"
#include "platform/ui/WxPaths.h"
#include "reports/ReportPictures.h"
#include "reports/ReportPrinting.h"
#include "reports/core/CReportViewBase.h"
#include "reports/core/PictureExport.h"
#include "reports/core/ReportFormat.h"
#include "reports/core/RtfWriter.h"
#include "resources/texts/TextIds.h"

namespace {

// SaveImage turns PictureFormat::None away before it asks, so the invalid type is for formats
// without a case here.
wxBitmapType BitmapTypeOf(PictureFormat format) {
    switch (format) {
    case PictureFormat::Png:
        return wxBITMAP_TYPE_PNG;
    case PictureFormat::Bmp:
        return wxBITMAP_TYPE_BMP;
    case PictureFormat::Jpeg:
        return wxBITMAP_TYPE_JPEG;
    case PictureFormat::Gif:
        return wxBITMAP_TYPE_GIF;
    case PictureFormat::Tiff:
        return wxBITMAP_TYPE_TIFF;
    default:
        return wxBITMAP_TYPE_INVALID;
    }
}

// Saves beside the target first, so that a failed save leaves an older file whole.
bool SaveImage(wxImage image, const std::wstring& path) {
    const PictureFormat format = PictureFormatOfFile(path);
    if (format == PictureFormat::None)
        return false;
    if (format == PictureFormat::Gif) {
        // GIF holds at most 256 colours. The toolkit's own reduction writes outside its memory, so
        // the image gets its palette here and the GIF writer only looks the colours up.
        image = image.Copy();
        const std::vector<std::uint8_t> colours =
            ReduceToPalette(image.GetData(), static_cast<std::size_t>(image.GetWidth()) * image.GetHeight());
        // The palette is a run of red, green, blue triples: 768 bytes are 256 colours. wxPalette
        // wants three separate arrays instead.
        const int count = static_cast<int>(colours.size() / 3);
        std::vector<unsigned char> red(count), green(count), blue(count);
        for (int i = 0; i < count; ++i) {
            red[i] = colours[i * 3];
            green[i] = colours[i * 3 + 1];
            blue[i] = colours[i * 3 + 2];
        }
        image.SetPalette(wxPalette(count, red.data(), green.data(), blue.data()));
    }
    const std::filesystem::path target = PathFromText(path);
    std::filesystem::path temporary = target;
    // In the target's own folder, so the rename below stays on one file system and replaces the
    // older file in one step.
    temporary += ".part";
    wxLogNull quiet;
    // The type is given explicitly because the name now ends in ".part" and no longer tells the
    // format.
    if (!image.SaveFile(WxFromPath(temporary), BitmapTypeOf(format))) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return false;
    }
    std::error_code error;
    std::filesystem::rename(temporary, target, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

// The export's file chooser, starting at the last file of the export (or the family's folder and
// the document's title); the chosen path, with the extension of the chosen filter when it has
// none; empty when cancelled. No current folder is changed.
wxString ChooseExportFile(wxWindow* parent, const CReportViewBase& view, const std::wstring& lastPath,
                          int titleId, int filterId, const std::vector<const char*>& extensions) {
    wxString folder, file;
    if (!lastPath.empty()) {
        folder = wxFileName(wxString(lastPath)).GetPath();
        file = wxFileName(wxString(lastPath)).GetFullName();
    } else if (view.GetDocument()) {
        folder = wxString(view.GetDocument()->GetFamilyFolder());
        file = wxString(view.GetDocument()->GetTitle());
    }
    const wxString title(LoadLocalizedString(titleId));
    wxString path;
    int filterIndex = 0;
    // A registered chooser takes the place of the dialog. It has no filters, so filterIndex stays
    // 0 and a name without extension gets the first one.
    if (IExportFileChooser* chooser = TRegistry<IExportFileChooser>::Get()) {
        path = chooser->ChooseFile(title, folder, file);
    } else {
        wxFileDialog dialog(parent, title, folder, file,
                            MakeFileChooserFilter(wxString(LoadLocalizedString(filterId))),
                            wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
        if (dialog.ShowModal() != wxID_OK)
            return wxString();
        path = dialog.GetPath();
        filterIndex = dialog.GetFilterIndex();
    }
    // No name is no file, not a file named only by its extension.
    if (path.empty())
        return wxString();
    wxFileName name(path);
    if (name.GetExt().empty() && !extensions.empty()) {
        // The extensions must stand in the order of the filters: with the picture list, filter 2
        // turns "tree" into "tree.jpeg". The clamp keeps an index outside the list, such as -1,
        // from reading beyond it.
        const int index = std::clamp(filterIndex, 0, static_cast<int>(extensions.size()) - 1);
        name.SetExt(extensions[static_cast<std::size_t>(index)]);
    }
    return name.GetFullPath();
}

} // namespace

wxString MakeFileChooserFilter(const wxString& filter) {
    // Empty parts are kept, since texts and patterns are paired by position and a dropped part
    // would shift all pairs after it.
    wxArrayString parts = wxStringTokenize(filter, "|", wxTOKEN_RET_EMPTY_ALL);
    wxString result;
    // For "Pictures|*.PNG; *.bmp|" there are three parts; the first two give
    // "Pictures|*.PNG;*.png;*.bmp", and the empty last one has no partner and is passed over.
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        const wxString text = parts[i].Strip(wxString::both);
        wxString patterns;
        for (wxString pattern : wxStringTokenize(parts[i + 1], ";")) {
            pattern.Trim(true).Trim(false);
            if (pattern.empty())
                continue;
            if (!patterns.empty())
                patterns += ";";
            patterns += pattern;
            if (pattern.Lower() != pattern)
                patterns += ";" + pattern.Lower();
        }
        if (text.empty() || patterns.empty())
            continue;
        if (!result.empty())
            result += "|";
        result += text + "|" + patterns;
    }
    return result;
}

bool SavePagesAsPictures(CReportViewBase& view, const DeviceCaps& device, const std::wstring& path,
                         const gfx::Rect* given) {
    wxBusyCursor busy;
    {
        // Every page is exported, also those that a preview has not yet laid out.
        CReportDevice layout(device, GetWxTextMeasurer());
        // Lays out one step at a time until nothing is left; m_nPages is read for the page loop
        // only after this.
        while (view.ContinueLayout(layout, nullptr, -1)) {
        }
    }
    // The current page is kept apart from the layout state, because the loop below moves it from
    // page to page.
    const int page = view.m_nCurPage;
    view.SaveLayoutState();
    gfx::Rect rect{0, 0, view.m_rcPage.right, view.m_rcPage.bottom};
    if (view.m_nPresentationKind != CReportViewBase::KIND_ILLUSTRATED_A4 &&
        view.m_nPresentationKind != CReportViewBase::KIND_ILLUSTRATED_LARGE)
        rect.bottom = view.m_rcFooter.bottom;
    // A caller's rectangle goes before the view's own: GetExportPicture is then not asked at all.
    // Otherwise the view may change rect or fill in a refusal.
    if (given)
        rect = *given;
    std::wstring refusal;
    const bool onePicture = !given && view.GetExportPicture(&rect, &refusal);
    // From SaveLayoutState on, each return has to go through here, or the view would be left with
    // the export's layout and page.
    const auto finish = [&](bool result) {
        view.RestoreLayoutState();
        view.m_nCurPage = page;
        return result;
    };
    if (onePicture && !refusal.empty()) {
        ShowMessageBox(MB_ICONERROR, refusal);
        return finish(false);
    }
    // Checked before the bitmap is made, so that an oversized picture costs no memory.
    if (!IsPictureSizeAllowed(rect.Width(), rect.Height())) {
        ShowMessageBox(MB_ICONERROR,
                       FormatReportTextId(TextId::PictureTooLarge,
                                          {std::to_wstring(rect.Width()), std::to_wstring(rect.Height())}));
        return finish(false);
    }
    EnsureImageHandlers();
    wxBitmap bitmap(rect.Width(), rect.Height(), 24);
    // Even an allowed size can fail to get its memory; the user sees the same message.
    if (!bitmap.IsOk()) {
        ShowMessageBox(MB_ICONERROR,
                       FormatReportTextId(TextId::PictureTooLarge,
                                          {std::to_wstring(rect.Width()), std::to_wstring(rect.Height())}));
        return finish(false);
    }
    bool ok = true;
    {
        wxMemoryDC dc(bitmap);
        CWxDrawingSurface surface(dc, device.dpiX, device.dpiY);
        // Moves the rectangle's corner to the bitmap's origin: with left 100 and top 50, the
        // view's point (100, 50) lands on pixel (0, 0).
        surface.SetBaseTransform(gfx::Point{-rect.left, -rect.top}, 1.0, 1.0);
        CReportDevice output(device, GetWxTextMeasurer(), &surface);
        // PrepareOutput gets a copy that it may change, while rect keeps the size the bitmap was
        // made with.
        gfx::Rect area = rect;
        view.PrepareOutput(output, &area, 0);
        // A view that counts no pages still gives one picture. All pages share the one bitmap,
        // which is why it is cleared each time.
        for (int p = 1; p <= std::max(1, view.m_nPages); ++p) {
            view.m_nCurPage = p;
            // Always on white: a dark desktop theme must not darken the pictures.
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            // OnDraw reports trouble through this flag, so it is reset before each page and read
            // right after.
            view.m_bDrawFailed = 0;
            view.OnDraw(output);
            if (view.m_bDrawFailed) {
                // A half-drawn picture is never saved as if it were whole.
                ShowMessageBox(MB_ICONERROR, LoadLocalizedString(TextId::GraphicDrawFailed));
                ok = false;
                break;
            }
            const std::wstring file = PicturePageFileName(path, p, view.m_nPages, view.m_nPagesAcross);
            // A failure ends the export here, but the files of earlier pages stay on disk.
            if (!SaveImage(bitmap.ConvertToImage(), file)) {
                ShowMessageBox(MB_ICONERROR, FormatReportTextId(TextId::FailedCreateFile, {file}));
                ok = false;
                break;
            }
        }
    }
    return finish(ok);
}

bool SaveAsPicture(CReportViewBase& view, const DeviceCaps& device, wxWindow* parent) {
    const wxString path =
        ChooseExportFile(parent, view, view.m_strPicturePath, TextId::PictureTitle, TextId::PictureFilter,
                         {"png", "bmp", "jpeg", "jpg", "gif", "tiff"});
    if (path.empty())
        return false;
    // Remembered before saving, so the next chooser starts at this file even if the export fails.
    view.m_strPicturePath = path.ToStdWstring();
    return SavePagesAsPictures(view, device, view.m_strPicturePath);
}

bool ExportRtf(CReportViewBase& view, wxWindow* parent) {
    const wxString path =
        ChooseExportFile(parent, view, view.m_strRtfPath, TextId::RtfTitle, TextId::RtfFilter, {"rtf"});
    if (path.empty())
        return false;
    wxBusyCursor busy;
    const wxSize dpi = GetScreenDpi();
    // The RTF is laid out with the screen's resolution, not with that of a preview or printer.
    return view.ExportRtfToFile(path.ToStdWstring(), GetWxTextMeasurer(), dpi.x, dpi.y);
}

bool ExportPdf(CReportViewBase& view, wxWindow* parent) {
    const wxString path = ChooseExportFile(parent, view, view.m_strPdfPath, TextId::PdfExportTitle,
                                           TextId::PdfExportFilter, {"pdf"});
    if (path.empty())
        return false;
    view.m_strPdfPath = path.ToStdWstring();
    ReportPrintRequest request;
    request.kind = ReportPrintRequest::Kind::ExportPdf;
    request.pdfPath = path;
    return PrintReport(view, parent, request);
}

std::wstring PictureToRtf(const std::wstring& path, int resourceId, int w, int h) {
    if (!IsPictureSizeAllowed(w, h))
        return std::wstring();
    EnsureImageHandlers();
    wxImage picture;
    {
        // An unreadable file is an expected case with a substitute, so the toolkit's own error
        // messages are held back.
        wxLogNull quiet;
        if (path.empty() || !picture.LoadFile(wxString(path)))
            picture = wxImage();
    }
    // The substitute is first looked for among the painted pictures; an id unknown there gives an
    // invalid image, and the picture resources are tried next.
    if (!picture.IsOk())
        picture = LoadReportPicture(resourceId, w, h);
    if (!picture.IsOk() && !LoadPictureResource(resourceId, picture))
        return std::wstring();
    const gfx::Rect place = gfx::PlacePicture(gfx::Size{picture.GetWidth(), picture.GetHeight()},
                                              gfx::Rect{0, 0, w, h}, true, false);
    wxImage canvas(w, h);
    canvas.SetRGB(wxRect(0, 0, w, h), 255, 255, 255);
    // Drawing through a device context blends transparent parts with the white canvas; a plain
    // Paste would not blend them.
    if (picture.HasAlpha() || picture.HasMask()) {
        wxBitmap bitmap(canvas);
        {
            wxMemoryDC dc(bitmap);
            dc.DrawBitmap(wxBitmap(picture.Scale(place.Width(), place.Height(), wxIMAGE_QUALITY_HIGH)),
                          place.left, place.top, true);
        }
        canvas = bitmap.ConvertToImage();
    } else {
        // Scale needs at least one pixel each way, which a very narrow or flat picture could miss
        // after fitting.
        canvas.Paste(
            picture.Scale(std::max(1, place.Width()), std::max(1, place.Height()), wxIMAGE_QUALITY_HIGH),
            place.left, place.top);
    }
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4);
    const unsigned char* rgb = canvas.GetData();
    // Three bytes a pixel become four: pixel 2 moves from rgb[6..8] to rgba[8..11]. Alpha is 255
    // throughout, as the canvas is already merged with white.
    for (std::size_t i = 0; i < static_cast<std::size_t>(w) * h; ++i) {
        rgba[i * 4] = rgb[i * 3];
        rgba[i * 4 + 1] = rgb[i * 3 + 1];
        rgba[i * 4 + 2] = rgb[i * 3 + 2];
        rgba[i * 4 + 3] = 255;
    }
    return PixelsToRtfPicture(gfx::PixelImage{w, h, w * 4, rgba.data()});
}
