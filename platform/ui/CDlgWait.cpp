/*
 * Keeps a wait window on screen during a long operation. Texts, range and position can be set
 * before CreateAndShow and are held in members; OnInitDialog builds the controls from them. Once
 * the controls exist, the setters pass their values on, and the position lives in the progress bar
 * instead of m_nPos. The operation may not return to the event loop for a while, so CreateAndShow
 * and SetRange paint at once with Update.
 */
#include "platform/ui/CDlgWait.h"

#include <algorithm>

#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/display.h>
#include <wx/settings.h>
#include <wx/stattext.h>

#include "platform/system/SystemHelpers.h"
#include "platform/ui/CStaticProgress.h"
#include "platform/ui/DialogHelpers.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/PictureResources.h"
#include "platform/ui/Pictures.h"

namespace {

// The window's layout in dialog units.
const wxSize kClientSize(235, 71);
// Only the corner is used: the icon is drawn at 32 x 32 device-independent pixels, whatever size
// stands here.
const wxRect kIconRect(14, 7, 20, 20);
const wxRect kMessageRect(45, 7, 183, 35);
const wxRect kDetailRect(7, 47, 221, 8);
const wxRect kProgressRect(7, 60, 221, 8);

} // namespace

CDlgWait::CDlgWait(wxWindow* parent) : m_pParent(parent) {}

CDlgWait::~CDlgWait() = default;

void CDlgWait::CreateAndShow() {
    if (GetHandle())
        return;
    wxWindow* parent = DialogParent(m_pParent);
    if (!Create(parent, wxID_ANY, wxString(GetAppName()), wxDefaultPosition, wxDefaultSize, wxCAPTION))
        return;
    // Called directly and before Show, so the first paint already has the texts, range and
    // position.
    OnInitDialog();
    Show();
    Raise();
    Update();
    // The window is drawn before the operation goes on.
    PumpWaitMessages();
}

void CDlgWait::OnInitDialog() {
    SetBackgroundColour(DialogFaceColour());
    SetDialogIcon(this);
    if (wxFont* font = GetGlobalFont(0))
        SetFont(*font);
    auto dlu = [this](const wxRect& r) {
        return wxRect(ConvertDialogToPixels(r.GetTopLeft()), ConvertDialogToPixels(r.GetSize()));
    };

    // The icon is drawn by the window itself, so no theme dims it.
    m_rcIcon = dlu(kIconRect);
    Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
        wxPaintDC dc(this);
        DrawPngResource(dc, wxRect(m_rcIcon.GetTopLeft(), FromDIP(wxSize(32, 32))), IDR_MAINFRAME, true,
                        false);
    });
    m_rcMessage = dlu(kMessageRect);
    m_wndMessage = new wxStaticText(this, 195, wxString(m_strMessage), m_rcMessage.GetTopLeft(),
                                    m_rcMessage.GetSize(), wxST_NO_AUTORESIZE);
    wxRect detail = dlu(kDetailRect);
    m_wndDetail = new wxStaticText(this, 9001, wxString(m_strDetail), detail.GetTopLeft(), detail.GetSize(),
                                   wxST_NO_AUTORESIZE | wxST_ELLIPSIZE_END);
    wxRect progress = dlu(kProgressRect);
    m_wndProgress = new CStaticProgress(this, 196, progress.GetTopLeft(), progress.GetSize());
    // Plain window text: some themes dim labels that sit directly on a window.
    const wxColour text = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT);
    m_wndMessage->SetForegroundColour(text);
    m_wndDetail->SetForegroundColour(text);

    // The texts need their own line height; the frame grows when the font is taller than the
    // dialog units foresee.
    const int lineHeight = m_wndDetail->GetBestSize().y;
    if (lineHeight > detail.height) {
        // With a detail line planned at 8 pixels and a font needing 13, grow is 5 and the bar
        // moves from 60 to 65.
        int grow = lineHeight - detail.height;
        m_wndDetail->SetSize(detail.x, detail.y, detail.width, lineHeight);
        m_wndProgress->Move(progress.x, progress.y + grow);
    }
    const wxSize client = ConvertDialogToPixels(kClientSize);
    // At one pixel per unit the bar ends in row 60 + 8 - 1 = 67; adding the margin of 7 gives 74,
    // which wins over the planned 71.
    SetClientSize(client.x,
                  std::max(client.y, m_wndProgress->GetRect().GetBottom() + dlu(wxRect(0, 0, 0, 7)).height));

    m_wndDetail->Show(!m_bHideDetail);
    if (m_nRangeMin != -1 && m_nRangeMax != -1) {
        m_wndProgress->SetRange(m_nRangeMin, m_nRangeMax);
        m_wndProgress->SetStep(1);
        m_wndProgress->SetPos(m_nPos);
        m_wndProgress->Show();
    } else {
        m_wndProgress->Hide();
        // Without a bar the message takes its room.
        m_wndMessage->SetSize(m_rcMessage.x, m_rcMessage.y, m_rcMessage.width,
                              GetClientSize().y - m_rcMessage.y);
    }
    WriteTexts();
    if (GetParent() && GetParent()->IsShown())
        CentreOnParent();
    else
        CentreOnScreen();
    SetCursor(wxCursor(wxCURSOR_WAIT));
    for (wxWindow* child : GetChildren())
        child->SetCursor(wxCursor(wxCURSOR_WAIT));
}

void CDlgWait::WriteTexts() {
    if (!m_wndMessage)
        return;
    // The full text is set anew each time because Wrap puts line breaks into the label.
    // SetLabelText shows an ampersand as itself, not as a mnemonic mark.
    m_wndMessage->SetLabelText(wxString(m_strMessage));
    m_wndMessage->Wrap(m_wndMessage->GetSize().x);
    m_wndDetail->SetLabelText(wxString(m_strDetail));
}

void CDlgWait::SetRange(int min, int max) {
    m_nRangeMin = min;
    m_nRangeMax = max;
    m_nPos = 0;
    if (!m_wndProgress)
        return;
    if (min == -1 && max == -1) {
        m_wndProgress->Hide();
        return;
    }
    if (!m_wndProgress->IsShown()) {
        // OnInitDialog may have stretched the message over the bar's room; it gets its own
        // rectangle back before the bar appears.
        m_wndMessage->SetSize(m_rcMessage);
        m_wndProgress->Show();
    }
    m_wndProgress->SetRange(min, max);
    m_wndProgress->SetStep(1);
    m_wndProgress->SetPos(0);
    WriteTexts();
    m_wndProgress->Refresh();
    m_wndProgress->Update();
}

int CDlgWait::SetPos(int pos) {
    if (m_wndProgress)
        return m_wndProgress->SetPos(pos);
    int previous = m_nPos;
    // Without a window the position is clamped here: in a range of 0 to 10, 12 is kept as 10. With
    // no range it is kept as given.
    bool noRange = m_nRangeMin == -1 && m_nRangeMax == -1;
    m_nPos = noRange ? pos : std::min(std::max(pos, m_nRangeMin), m_nRangeMax);
    return previous;
}

int CDlgWait::SetPosToMax() {
    return SetPos(m_nRangeMax);
}

void CDlgWait::StepIt() {
    const int lo = m_nRangeMin, hi = m_nRangeMax;
    // Leaving one end continues from the other by the same excess: in 0 to 10, a step of 1 from 10
    // gives 11 and lands on 0 + (11 - 10) = 1, so the two ends count as one place.
    int next = GetPos() + (m_wndProgress ? m_wndProgress->GetStep() : 1);
    if (next < lo)
        next = hi - (lo - next);
    else if (next > hi)
        next = lo + (next - hi);
    SetPos(next);
}

int CDlgWait::GetPos() const {
    return m_wndProgress ? m_wndProgress->GetPos() : m_nPos;
}

void CDlgWait::SetMessage(const std::wstring& text) {
    m_strMessage = text;
    WriteTexts();
}

void CDlgWait::SetDetailText(const std::wstring& text) {
    m_strDetail = text;
    // Cleared even without a window, since OnInitDialog reads it to decide whether the line is
    // shown.
    m_bHideDetail = false;
    if (!m_wndDetail)
        return;
    if (!m_wndDetail->IsShown())
        m_wndDetail->Show();
    // Only the count line changes, hundreds of times a pass: the message keeps its wrapped lines.
    m_wndDetail->SetLabelText(wxString(m_strDetail));
}

// The text is kept; the next SetDetailText shows the line again.
void CDlgWait::HideDetailText() {
    m_bHideDetail = true;
    if (m_wndDetail)
        m_wndDetail->Hide();
}
