/*
 * Measures, places and paints a small popup with a label, an optional picture and an optional
 * description. Create has to succeed first, since it sets up the painting. The setters store
 * texts, picture and parameters without redrawing; ShowAt then sizes the window through
 * CalculateSize, finds its place with PlaceTip and asks for a repaint. OnPaint works out the
 * layout again with the same margins, fonts and scaled picture size as CalculateSize, so a change
 * to one of the two must be matched in the other.
 */
#include "platform/ui/CCustomToolTipCtrl.h"

#include <wx/dcbuffer.h>
#include <wx/display.h>
#include <wx/filename.h>
#include <wx/settings.h>

#include "platform/ui/PictureResources.h"
#include "platform/ui/Pictures.h"

namespace {

// In device-independent pixels, as m_sizeImage is: CalculateSize and OnPaint scale it by FromDIP.
const wxSize kFilePictureSize(48, 48);

wxColour OrSystem(const wxColour& colour, wxSystemColour fallback) {
    return colour.IsOk() ? colour : wxSystemSettings::GetColour(fallback);
}

} // namespace

CCustomToolTipCtrl::CCustomToolTipCtrl() = default;

CCustomToolTipCtrl::~CCustomToolTipCtrl() = default;

bool CCustomToolTipCtrl::Create(wxWindow* parent) {
    if (!wxPopupWindow::Create(parent, wxBORDER_NONE))
        return false;
    // The wxAutoBufferedPaintDC in OnPaint requires this background style.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CCustomToolTipCtrl::OnPaint, this);
    return true;
}

void CCustomToolTipCtrl::SetImageResource(int resourceId, int imageIndex) {
    m_strImageFile.clear();
    m_nImageResource = resourceId;
    m_nImageIndex = imageIndex;
    // Emptied before loading, so that a resource that cannot be loaded leaves the size 0 x 0 and
    // takes no room in the tip.
    m_bmpResource = wxBitmap();
    m_sizeImage = wxSize(0, 0);
    wxImage image = LoadImageResource(resourceId);
    if (image.IsOk()) {
        // An image strip holds square images side by side.
        const int side = image.GetHeight();
        const int count = std::max(1, image.GetWidth() / std::max(1, side));
        // A 64 x 16 strip holds 4 images, and index 2 is cut out at x = 32. A single image, or an
        // index outside the strip, leaves the picture whole.
        if (imageIndex >= 0 && imageIndex < count && count > 1)
            image = image.GetSubImage(wxRect(imageIndex * side, 0, side, side));
        m_bmpResource = wxBitmap(image);
        m_sizeImage = image.GetSize();
    }
}

void CCustomToolTipCtrl::SetImageFile(const wxString& path) {
    m_nImageResource = 0;
    m_nImageIndex = 0;
    m_bmpResource = wxBitmap();
    if (!path.empty() && wxFileName::FileExists(path)) {
        m_sizeImage = kFilePictureSize;
        m_strImageFile = path;
    } else {
        m_sizeImage = wxSize(0, 0);
    }
}

bool CCustomToolTipCtrl::DrawIcon(wxDC& dc, const wxRect& rect) {
    if (m_nImageResource == 0 && m_nImageIndex == -1 && !m_bmpResource.IsOk())
        return false;
    // DrawBitmapFit runs only when DrawPngResource returns false. Each setter clears the other's
    // picture, so this branch and the one for files never compete.
    if (m_nImageResource != 0 && m_nImageIndex != -1 && m_bmpResource.IsOk()) {
        // Drawn anew at the window's scale so that it stays sharp.
        DrawPngResource(dc, rect, m_nImageResource, true, false) ||
            DrawBitmapFit(dc, rect, m_bmpResource, true, false, true);
        return true;
    }
    if (!m_strImageFile.empty()) {
        DrawImageFile(dc, rect, m_strImageFile, 1, true, false, true);
        return true;
    }
    return false;
}

wxSize CCustomToolTipCtrl::Margins() const {
    return m_params.m_bRoundedCorners ? FromDIP(wxSize(6, 4)) : FromDIP(wxSize(4, 2));
}

wxFont CCustomToolTipCtrl::LabelFont() const {
    wxFont font = GetFont();
    if (m_params.m_bBoldLabel)
        font.MakeBold();
    return font;
}

wxRect CCustomToolTipCtrl::DescriptionRect(wxDC& dc, int width) const {
    wxCoord w = 0, h = 0;
    dc.SetFont(GetFont());
    dc.GetMultiLineTextExtent(m_strDescription, &w, &h);
    // The text is not wrapped: m_nMaxDescrWidth limits only how far the label's width stretches
    // the rectangle. With a label 300 wide and a limit of 200, a text 120 wide gives 200 and one
    // 250 wide gives 250.
    return wxRect(0, 0, std::max<int>(w, std::min(width, m_params.m_nMaxDescrWidth)), h);
}

wxSize CCustomToolTipCtrl::CalculateSize() {
    wxClientDC dc(this);
    const wxSize margin = Margins();
    dc.SetFont(LabelFont());
    wxCoord w = 0, h = 0;
    dc.GetMultiLineTextExtent(m_strLabel, &w, &h);
    if (m_params.m_bDrawDescription && !m_strDescription.empty()) {
        wxRect description = DescriptionRect(dc, w);
        // OnPaint uses one and a half of these two margins as the gap above the description; the
        // rest stays free below it.
        h += description.height + 2 * margin.y;
        w = std::max<wxCoord>(w, description.width);
    }
    const wxSize image = m_params.m_bDrawIcon ? FromDIP(m_sizeImage) : wxSize(0, 0);
    h = std::max<wxCoord>(h, image.y);
    if (image.x > 0)
        w += image.x + margin.x;
    return wxSize(w + 2 * margin.x, h + 2 * margin.y);
}

wxPoint CCustomToolTipCtrl::PlaceTip(const wxPoint& position, const wxSize& size, const wxPoint& cursor,
                                     int cursorHeight, const wxRect& workArea, bool* moved) {
    wxPoint place = position;
    bool isMoved = false;
    // GetBottom and GetRight give the last points inside the area, so one more is the first point
    // outside.
    const int bottom = workArea.GetBottom() + 1, right = workArea.GetRight() + 1;
    if (std::max(cursor.y + size.y + cursorHeight, place.y + size.y + 2) > bottom) {
        place.y = cursor.y - size.y - 1;
        isMoved = true;
    }
    if (place.x + size.x + 2 > right) {
        // A tip above the cursor may also go left of it; one below only slides back to the edge.
        // In a 1920 x 1080 area at (0, 0), a 200 x 60 tip for a cursor 20 high at (1900, 1060)
        // goes to (1699, 999); with the cursor at (1900, 500) it goes to (1719, 520).
        place.x = isMoved ? cursor.x - size.x - 1 : right - size.x - 1;
        isMoved = true;
    }
    if (moved)
        *moved = isMoved;
    return place;
}

void CCustomToolTipCtrl::ShowAt(const wxPoint& cursor) {
    const wxSize size = CalculateSize();
    int cursorHeight = wxSystemSettings::GetMetric(wxSYS_CURSOR_Y, this);
    // GetMetric gives -1 where the platform has no such value.
    if (cursorHeight <= 0)
        cursorHeight = FromDIP(20);
    wxPoint position(cursor.x, cursor.y + cursorHeight);
    int display = wxDisplay::GetFromPoint(cursor);
    wxRect workArea = wxDisplay(display == wxNOT_FOUND ? 0u : static_cast<unsigned>(display)).GetClientArea();
    position = PlaceTip(position, size, cursor, cursorHeight, workArea, nullptr);
    SetSize(wxRect(position, size));
    Show();
    Raise();
    // A tip already shown at the same place and size could otherwise keep its old content.
    Refresh();
}

void CCustomToolTipCtrl::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    const wxRect client(GetClientSize());
    const wxColour text = OrSystem(m_params.m_clrText, wxSYS_COLOUR_INFOTEXT);
    const wxColour border = OrSystem(m_params.m_clrBorder, wxSYS_COLOUR_INFOTEXT);
    const wxColour fill = OrSystem(m_params.m_clrFill, wxSYS_COLOUR_INFOBK);
    // A gentle vertical gradient like the system's tips.
    dc.GradientFillLinear(client, fill, fill.ChangeLightness(94), wxSOUTH);
    dc.SetPen(wxPen(border));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    if (m_params.m_bRoundedCorners)
        dc.DrawRoundedRectangle(client, 3);
    else
        dc.DrawRectangle(client);

    const wxSize margin = Margins();
    wxRect textRect = client;
    textRect.Deflate(margin);
    const wxSize image = m_params.m_bDrawIcon ? FromDIP(m_sizeImage) : wxSize(0, 0);
    if (image.x > 0 && image.y > 0) {
        DrawIcon(dc, wxRect(textRect.GetTopLeft(), image));
        textRect.x += image.x + margin.x;
        textRect.width -= image.x + margin.x;
    }
    dc.SetTextForeground(text);
    dc.SetFont(LabelFont());
    wxCoord labelWidth = 0, labelHeight = 0;
    dc.GetMultiLineTextExtent(m_strLabel, &labelWidth, &labelHeight);
    dc.DrawLabel(m_strLabel, textRect, wxALIGN_LEFT | wxALIGN_TOP);
    if (m_params.m_bDrawDescription && !m_strDescription.empty()) {
        wxRect description = textRect;
        // With a vertical margin of 4 and a label 16 high, the description starts 22 below the top
        // of the text area and the separator lies at 19, between the two.
        description.y += labelHeight + margin.y * 3 / 2;
        description.height -= labelHeight + margin.y * 3 / 2;
        if (m_params.m_bDrawSeparator) {
            const int y = description.y - margin.y / 2 - 1;
            dc.SetPen(wxPen(border.ChangeLightness(160)));
            // DrawLine leaves out its end point, hence the + 1 on the inclusive right edge.
            dc.DrawLine(description.x, y, description.GetRight() + 1, y);
        }
        dc.SetFont(GetFont());
        dc.DrawLabel(m_strDescription, description, wxALIGN_LEFT | wxALIGN_TOP);
    }
}
