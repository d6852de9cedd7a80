/*
 * Paints a dialog from an off-screen picture: RenderSkin composes it, UpdateWindowPicture keeps it
 * as a bitmap, and OnPaint only copies that bitmap. After construction InitSkin must size and
 * place the window before it is shown; the first show event then either starts the fade or makes
 * the window opaque. During a fade the layered form changes just the window's opacity, while the
 * plain form renders the picture again at each step.
 */
#include "app/startup/CImgDialogBase.h"

#include <algorithm>

#include <wx/dcclient.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/graphics.h>
#include <wx/settings.h>

namespace {

// Whether the display composites windows, so that a window can be transparent. Only a window
// that exists can tell; the transparent background must be chosen before the dialog exists.
bool DisplayComposites() {
    auto* probe = new wxFrame(nullptr, wxID_ANY, wxString(), wxDefaultPosition, wxSize(1, 1),
                              wxFRAME_NO_TASKBAR | wxBORDER_NONE);
    const bool composites = probe->IsTransparentBackgroundSupported() && probe->CanSetTransparent();
    // A top-level window is ended with Destroy, which may delete it later, so both answers are
    // read before this call.
    probe->Destroy();
    return composites;
}

} // namespace

CImgDialogBase::CImgDialogBase(wxWindow* parent, const wxImage& picture) : m_picture(picture) {
    if (m_picture.IsOk()) {
        m_nWidth = m_picture.GetWidth();
        m_nHeight = m_picture.GetHeight();
    }
    // Transparency needs a display that composites, and must be chosen before the window exists.
    m_bLayered = DisplayComposites();
    if (m_bLayered)
        SetBackgroundStyle(wxBG_STYLE_TRANSPARENT);
    else
        SetBackgroundStyle(wxBG_STYLE_PAINT);
    // The base was default-constructed, so the background style set above is in place when Create
    // makes the native window.
    Create(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
           wxSTAY_ON_TOP | (m_bLayered ? wxBORDER_NONE : wxBORDER_SIMPLE));
    m_fadeTimer.SetOwner(this);
    // Bound by the timer's id because CSplashWindow runs a second timer on the same window, whose
    // ticks would otherwise step the fade too. SetOwner has to come first, as it assigns that id.
    Bind(
        wxEVT_TIMER, [this](wxTimerEvent&) { FadeStep(); }, m_fadeTimer.GetId());
    Bind(wxEVT_PAINT, &CImgDialogBase::OnPaint, this);
    Bind(wxEVT_SHOW, &CImgDialogBase::OnShow, this);
    Bind(wxEVT_LEFT_DOWN, &CImgDialogBase::OnLeftDown, this);
    Bind(wxEVT_MOTION, &CImgDialogBase::OnMotion, this);
    Bind(wxEVT_LEFT_UP, &CImgDialogBase::OnLeftUp, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &CImgDialogBase::OnCaptureLost, this);
}

CImgDialogBase::~CImgDialogBase() {
    m_fadeTimer.Stop();
}

double CImgDialogBase::ContentScale() const {
    // Never below 1, so the divisions in InitSkin cannot enlarge the window or divide by zero.
    return std::max(1.0, GetContentScaleFactor());
}

void CImgDialogBase::InitSkin() {
    CalcSkinSize();
    // The window is measured in the screen's logical pixels.
    const double scale = ContentScale();
    // A skin 1388 pixels wide at a content scale of 2 gives a client width of 694.
    SetClientSize(wxSize(static_cast<int>(m_nWidth / scale), static_cast<int>(m_nHeight / scale)));
    const wxRect screen = wxDisplay(0u).GetGeometry();
    // Read back after SetClientSize, because the plain form's border makes the window larger than
    // its client area and centring needs the outer size.
    const wxSize size = GetSize();
    Move(screen.x + (screen.width - size.x) / 2, screen.y + (screen.height - size.y) / 2);
    UpdateWindowPicture();
}

wxImage CImgDialogBase::RenderSkin() {
    // At least one pixel, so a picture that is not valid, and leaves the size at 0, still gives a
    // usable image.
    const int width = std::max(1, m_nWidth);
    const int height = std::max(1, m_nHeight);
    wxImage image(width, height);
    image.InitAlpha();
    // InitAlpha makes the image opaque; zeroing the alpha leaves it transparent wherever nothing
    // gets drawn.
    std::fill_n(image.GetAlpha(), width * height, static_cast<unsigned char>(0));
    // A DrawSkin that calls back into this method gets an empty picture instead of endless
    // recursion.
    if (m_bRendering)
        return image;
    m_bRendering = true;
    {
        // The context hands its drawing over to the image when it is destroyed, so this scope must
        // end before the pixels are read below.
        std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(image));
        if (gc) {
            gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
            if (m_picture.IsOk()) {
                const wxImage& scaled = m_picture.GetWidth() == width && m_picture.GetHeight() == height
                                            ? m_picture
                                            : m_picture.Scale(width, height, wxIMAGE_QUALITY_HIGH);
                gc->DrawBitmap(gc->CreateBitmapFromImage(scaled), 0, 0, width, height);
            }
            DrawSkin(*gc);
        }
    }
    m_bRendering = false;
    const double opacity = m_nOpacity / 255.0;
    unsigned char* alpha = image.GetAlpha();
    if (m_bLayered) {
        // The window's own opacity does the fading; the picture keeps its alpha.
        return image;
    }
    // Without transparency the picture lies on the face colour, into which it fades.
    const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    unsigned char* rgb = image.GetData();
    for (int i = 0; i < width * height; ++i) {
        // Picture alpha and fade multiply. With alpha 128 and opacity 225, a is about 0.443, so a
        // red of 200 over a face red of 240 becomes 222.
        const double a = alpha[i] / 255.0 * opacity;
        rgb[3 * i] = static_cast<unsigned char>(rgb[3 * i] * a + face.Red() * (1 - a));
        rgb[3 * i + 1] = static_cast<unsigned char>(rgb[3 * i + 1] * a + face.Green() * (1 - a));
        rgb[3 * i + 2] = static_cast<unsigned char>(rgb[3 * i + 2] * a + face.Blue() * (1 - a));
        alpha[i] = 255;
    }
    return image;
}

void CImgDialogBase::UpdateWindowPicture() {
    // The bitmap carries the content scale, so its screen pixels cover the window's logical size
    // exactly once.
    m_windowPicture = wxBitmap(RenderSkin(), wxBITMAP_SCREEN_DEPTH, ContentScale());
    Refresh(false);
}

void CImgDialogBase::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    if (m_windowPicture.IsOk())
        dc.DrawBitmap(m_windowPicture, 0, 0, true);
}

void CImgDialogBase::OnShow(wxShowEvent& event) {
    event.Skip();
    // Just the first show counts; hiding and showing the window again restarts nothing.
    if (!event.IsShown() || m_bShown)
        return;
    m_bShown = true;
    if (m_bFade) {
        StartFade();
        return;
    }
    m_nOpacity = 255;
    if (m_bLayered)
        SetTransparent(255);
    // The opacity is 0 until now, so the plain form's picture from InitSkin holds only the face
    // colour and has to be rendered again.
    UpdateWindowPicture();
    Raise();
    SetFocus();
}

void CImgDialogBase::StartFade() {
    // The fade has no reset: once finished, it cannot be started a second time.
    if (m_fadeTimer.IsRunning() || m_fade.IsFinished())
        return;
    m_nOpacity = m_fade.GetOpacity();
    m_fadeTimer.Start(kSplashFadeIntervalMs);
}

void CImgDialogBase::FadeStep() {
    // With a step of 30 every 20 ms, eight ticks show a lower opacity and the ninth ends the
    // dialog, after about 180 ms.
    if (!m_fade.Step()) {
        m_fadeTimer.Stop();
        m_nOpacity = 0;
        EndSkinDialog(wxID_OK);
        return;
    }
    m_nOpacity = m_fade.GetOpacity();
    if (m_bLayered)
        SetTransparent(static_cast<wxByte>(m_nOpacity));
    else
        UpdateWindowPicture();
}

void CImgDialogBase::EndSkinDialog(int result) {
    m_fadeTimer.Stop();
    // EndModal is valid only inside a modal loop. A modeless dialog is merely hidden, and its
    // owner still has to destroy it.
    if (IsModal())
        EndModal(result);
    else {
        SetReturnCode(result);
        Hide();
    }
}

void CImgDialogBase::OnLeftDown(wxMouseEvent& event) {
    if (m_bDrag && !HasCapture()) {
        m_bDragging = true;
        // The pointer's distance from the window's corner, in screen coordinates. A press at (130,
        // 120) on a window at (100, 100) stores (30, 20); moving to (200, 200) then puts the
        // window at (170, 180).
        m_dragStart = ClientToScreen(event.GetPosition()) - GetPosition();
        // Keeps the motion events coming when the pointer runs ahead of the window.
        CaptureMouse();
    }
    event.Skip();
}

void CImgDialogBase::OnMotion(wxMouseEvent& event) {
    if (m_bDragging && event.LeftIsDown())
        Move(ClientToScreen(event.GetPosition()) - m_dragStart);
    event.Skip();
}

void CImgDialogBase::OnLeftUp(wxMouseEvent& event) {
    if (m_bDragging) {
        m_bDragging = false;
        if (HasCapture())
            ReleaseMouse();
    }
    event.Skip();
}

// wxWidgets expects this handler from a window that captures the mouse. The capture is already
// gone here, so ReleaseMouse must not be called.
void CImgDialogBase::OnCaptureLost(wxMouseCaptureLostEvent&) {
    m_bDragging = false;
}
