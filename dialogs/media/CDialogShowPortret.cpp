/*
 * Shows a portrait with its read-only comment and a slider that enlarges it. The constructor lets
 * sizers arrange the controls once, keeps their rectangles in m_opening and then removes the
 * sizers. From then on Zoom works out a layout from m_opening and the factor, and ApplyLayout
 * moves the window and its controls to it. Painting shows the picture fitted into its area, or a
 * substitute picture from the resources when there is none to show, and keeps the scaled bitmap
 * for later repaints.
 */
#include "dialogs/media/CDialogShowPortret.h"

#include <algorithm>
#include <cmath>

#include <wx/button.h>
#include <wx/dcbuffer.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "platform/loc/Localization.h"
#include "platform/ui/DialogHelpers.h"
#include "platform/ui/PictureResources.h"
#include "platform/ui/Pictures.h"
#include "platform/ui/PixelImages.h"
#include "resources/texts/TextIds.h"

namespace {

const wxColour kFrameColour(164, 164, 164);
// The picture area at the opening, in logical pixels.
constexpr int kPictureWidth = 240, kPictureHeight = 300;

// The sizes pass unchanged between the two rectangle types, so a layout is in the same pixels as
// the controls' own rectangles.
gfx::Rect ToLayout(const wxRect& rect) {
    return gfx::Rect::FromXYWH(rect.x, rect.y, rect.width, rect.height);
}

wxRect ToWx(const gfx::Rect& rect) {
    return wxRect(rect.left, rect.top, rect.Width(), rect.Height());
}

} // namespace

CDialogShowPortret::CDialogShowPortret(const wxString& picturePath, const wxString& comment, wxWindow* parent)
    : wxDialog(parent, wxID_ANY, LoadLocalizedString(TextId::ShowPortrait), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE),
      m_strPicturePath(picturePath) {
    SetBackgroundColour(DialogFaceColour());
    SetDialogIcon(this);
    // An empty path leaves m_picture unset, which GetShownResource has to tell apart from a file
    // that could not be read.
    if (!picturePath.empty())
        m_picture = LoadPictureImage(picturePath);

    m_pPicture =
        new wxWindow(this, IDC_PICTURE, wxDefaultPosition, FromDIP(wxSize(kPictureWidth, kPictureHeight)),
                     wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE);
    // wxAutoBufferedPaintDC in OnPaintPicture requires this style; the handler then paints the
    // whole area itself, background included.
    m_pPicture->SetBackgroundStyle(wxBG_STYLE_PAINT);
    m_pPicture->Bind(wxEVT_PAINT, &CDialogShowPortret::OnPaintPicture, this);
    m_pCommentLabel = new wxStaticText(this, IDC_COMMENT_LABEL, LoadLocalizedString(TextId::PortraitComment));
    m_pComment = new wxTextCtrl(this, IDC_COMMENT, comment, wxDefaultPosition, FromDIP(wxSize(220, -1)),
                                wxTE_MULTILINE | wxTE_READONLY);
    // The comment is only read: clicks and keys into it do nothing (Tab still moves on); the
    // wheel and the scroll bar still show a long comment whole.
    m_pComment->Bind(wxEVT_KEY_DOWN, [](wxKeyEvent& event) {
        // An event handled without Skip goes no further, which is what stops the other keys. Tab
        // is skipped so that it reaches the default handling.
        if (event.GetKeyCode() == WXK_TAB)
            event.Skip();
    });
    m_pComment->Bind(wxEVT_CHAR, [](wxKeyEvent&) {});
    // The event type is known only at run time here, so wxEventTypeTag supplies the event class
    // that Bind needs to accept the handler.
    for (wxEventType type :
         {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK, wxEVT_MIDDLE_DOWN, wxEVT_MIDDLE_UP,
          wxEVT_MIDDLE_DCLICK, wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP, wxEVT_RIGHT_DCLICK, wxEVT_MOTION})
        m_pComment->Bind(wxEventTypeTag<wxMouseEvent>(type), [](wxMouseEvent&) {});

    m_pZoomLabel = new wxStaticText(this, IDC_ZOOM_LABEL, LoadLocalizedString(TextId::ZoomIn));
    // The slider starts at its minimum, the factor that stands for the opening layout.
    m_pSlider = new wxSlider(this, IDC_ZOOM, kViewerZoomMin, kViewerZoomMin, kViewerZoomMax,
                             wxDefaultPosition, FromDIP(wxSize(160, -1)), wxSL_HORIZONTAL | wxSL_AUTOTICKS);
    m_pSlider->SetTick(kViewerZoomMax);
    m_pSlider->Bind(wxEVT_SLIDER, &CDialogShowPortret::OnSlider, this);
    m_pLabel100 = new wxStaticText(this, IDC_ZOOM_100, "100%");
    m_pLabel500 = new wxStaticText(this, IDC_ZOOM_500, "500%");
    m_pOk = new wxButton(this, wxID_OK, LoadLocalizedString(TextId::Ok));
    m_pOk->SetDefault();

    // The layout of the opening comes from sizers; the zoom moves the controls from there.
    const int gap = FromDIP(8);
    auto* commentColumn = new wxBoxSizer(wxVERTICAL);
    commentColumn->Add(m_pCommentLabel, 0, wxBOTTOM, FromDIP(3));
    commentColumn->Add(m_pComment, 1, wxEXPAND);
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    top->Add(m_pPicture, 0, wxRIGHT, gap * 2);
    top->Add(commentColumn, 1, wxEXPAND);
    auto* ends = new wxBoxSizer(wxHORIZONTAL);
    ends->Add(m_pLabel100);
    ends->AddStretchSpacer();
    ends->Add(m_pLabel500);
    auto* slider = new wxBoxSizer(wxVERTICAL);
    slider->Add(m_pSlider, 0, wxEXPAND);
    slider->Add(ends, 0, wxEXPAND);
    auto* bottom = new wxBoxSizer(wxHORIZONTAL);
    bottom->Add(m_pZoomLabel, 0, wxALIGN_TOP | wxTOP | wxRIGHT, gap);
    bottom->Add(slider, 0);
    bottom->AddStretchSpacer();
    bottom->Add(m_pOk, 0, wxALIGN_BOTTOM);
    auto* all = new wxBoxSizer(wxVERTICAL);
    all->Add(top, 1, wxEXPAND | wxALL, gap * 2);
    all->Add(bottom, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, gap * 2);
    SetSizerAndFit(all);

    // Must come after SetSizerAndFit, which gives the controls their final places, and before any
    // zoom, since every later layout is worked out from these rectangles.
    m_opening = GetCurrentLayout();
    // From here on the controls are placed by the zoom layout alone.
    SetSizer(nullptr);
    CentreOnParent();
}

int CDialogShowPortret::GetZoom() const {
    return m_pSlider->GetValue();
}

void CDialogShowPortret::Zoom(int factor) {
    // The casts give std::clamp the same type for all three arguments. A factor out of range is
    // moved to the nearer end.
    factor = std::clamp(factor, static_cast<int>(kViewerZoomMin), static_cast<int>(kViewerZoomMax));
    // Coming from OnSlider, the slider already holds the factor and is left alone; a direct call
    // moves it to match.
    if (m_pSlider->GetValue() != factor)
        m_pSlider->SetValue(factor);
    // Always starting from the opening layout, not from the present one, keeps rounding from
    // adding up over many slider steps.
    ApplyLayout(ZoomPictureViewer(m_opening, factor));
}

void CDialogShowPortret::OnSlider(wxCommandEvent&) {
    Zoom(m_pSlider->GetValue());
}

void CDialogShowPortret::ApplyLayout(const PictureViewerLayout& layout) {
    // The sizers are gone, so each control must be placed here by hand. A control added to the
    // dialog needs a line here and one in GetCurrentLayout, or it stays where it was while the
    // others move.
    SetClientSize(layout.client.Width(), layout.client.Height());
    m_pPicture->SetSize(ToWx(layout.picture));
    m_pCommentLabel->SetSize(ToWx(layout.commentLabel));
    m_pComment->SetSize(ToWx(layout.comment));
    m_pZoomLabel->SetSize(ToWx(layout.zoomLabel));
    m_pSlider->SetSize(ToWx(layout.slider));
    m_pLabel100->SetSize(ToWx(layout.label100));
    m_pLabel500->SetSize(ToWx(layout.label500));
    m_pOk->SetSize(ToWx(layout.ok));
    Refresh();
    m_pPicture->Refresh();
}

PictureViewerLayout CDialogShowPortret::GetCurrentLayout() const {
    PictureViewerLayout layout;
    // The client area starts at 0, 0 because the controls' rectangles are relative to it.
    layout.client = gfx::Rect::FromXYWH(0, 0, GetClientSize().x, GetClientSize().y);
    layout.picture = ToLayout(m_pPicture->GetRect());
    layout.commentLabel = ToLayout(m_pCommentLabel->GetRect());
    layout.comment = ToLayout(m_pComment->GetRect());
    layout.zoomLabel = ToLayout(m_pZoomLabel->GetRect());
    layout.slider = ToLayout(m_pSlider->GetRect());
    layout.label100 = ToLayout(m_pLabel100->GetRect());
    layout.label500 = ToLayout(m_pLabel500->GetRect());
    layout.ok = ToLayout(m_pOk->GetRect());
    return layout;
}

int CDialogShowPortret::GetShownResource() const {
    // The path is tested first: with an empty path m_picture is not valid either, and would be
    // reported as broken. A result of 0 means that the picture itself is shown.
    if (m_strPicturePath.empty())
        return IDB_NO_PICTURE;
    return m_picture.IsOk() ? 0 : IDB_BROKEN_PICTURE;
}

void CDialogShowPortret::OnPaintPicture(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(m_pPicture);
    const wxRect all(m_pPicture->GetClientSize());
    dc.SetPen(wxPen(kFrameColour));
    dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)));
    dc.DrawRectangle(all);
    wxRect area = all;
    // Leaves the frame of one pixel visible on each side: an area of 240 by 300 leaves 238 by 298
    // for the picture.
    area.Deflate(1);
    // A window too small to hold more than its frame has no room to scale a picture into.
    if (area.IsEmpty())
        return;
    const int resource = GetShownResource();
    if (resource != 0) {
        DrawPngResource(dc, area, resource, true, true);
        return;
    }
    // Fitted with its aspect kept and centred; scaled once per size of the area.
    const double scale = m_pPicture->GetContentScaleFactor();
    const wxRect place = PlacePicture(m_picture.GetSize(), area, true, true);
    // The bitmap is made in physical pixels: at a scale of 1.5, a place 238 wide needs 357. The
    // minimum of 1 guards a very narrow or flat picture, whose shorter side could round to 0, a
    // size Scale does not accept.
    const int width = std::max(1, static_cast<int>(std::lround(place.width * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(place.height * scale)));
    // The size alone decides whether the kept bitmap still fits, as the picture is loaded once in
    // the constructor. Scaling starts from m_picture each time, not from the last m_scaled, so
    // quality is not lost from zoom to zoom.
    if (!m_scaled.IsOk() || m_scaled.GetWidth() != width || m_scaled.GetHeight() != height)
        m_scaled =
            wxBitmap(m_picture.Scale(width, height, wxIMAGE_QUALITY_HIGH), wxBITMAP_SCREEN_DEPTH, scale);
    // The bitmap carries the scale factor, so it covers the logical size of place although it has
    // more pixels.
    dc.DrawBitmap(m_scaled, place.GetTopLeft(), true);
}
