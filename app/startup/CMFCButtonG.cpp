/*
 * Draws an option button by hand and reports input through two handlers rather than command
 * events. A click calls the choice handler without touching the check, Space sets the check first,
 * and the arrow keys ask the arrow handler whether it used them. OnPaint derives the whole look
 * from the check, hover, enabled and focus states, so a change to one of these needs a repaint.
 */
#include "app/startup/CMFCButtonG.h"

#include <wx/dcclient.h>
#include <wx/renderer.h>
#include <wx/settings.h>

// wxWANTS_CHARS lets the arrow keys reach HandleKey instead of being taken for dialog navigation.
CMFCButtonG::CMFCButtonG(wxWindow* parent, wxWindowID id, const wxString& label)
    : wxControl(parent, id, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE | wxWANTS_CHARS) {
    SetLabel(label);
    // With this style the system erases nothing, so OnPaint has to fill the whole area itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetCursor(wxCursor(wxCURSOR_HAND));
    Bind(wxEVT_PAINT, &CMFCButtonG::OnPaint, this);
    Bind(wxEVT_LEFT_UP, &CMFCButtonG::OnLeftUp, this);
    Bind(wxEVT_KEY_DOWN, &CMFCButtonG::OnKeyDown, this);
    Bind(wxEVT_ENTER_WINDOW, [this](wxMouseEvent&) {
        m_bHover = true;
        Refresh();
    });
    Bind(wxEVT_LEAVE_WINDOW, [this](wxMouseEvent&) {
        m_bHover = false;
        Refresh();
    });
    // The focus rectangle depends on HasFocus, hence the repaint; the event is skipped so that the
    // default focus handling still runs.
    for (auto type : {wxEVT_SET_FOCUS, wxEVT_KILL_FOCUS})
        Bind(type, [this](wxFocusEvent& event) {
            Refresh();
            event.Skip();
        });
}

void CMFCButtonG::SetPictures(const wxBitmap& unchecked, const wxBitmap& checked) {
    m_pictures[0] = unchecked;
    m_pictures[1] = checked;
    // The best size is cached and depends on the unchecked picture.
    InvalidateBestSize();
    Refresh();
}

void CMFCButtonG::SetChecked(bool checked) {
    if (checked == m_bChecked)
        return;
    m_bChecked = checked;
    Refresh();
    // Paints at once, so that on Space the check is visible before the choice handler runs.
    Update();
}

wxSize CMFCButtonG::DoGetBestClientSize() const {
    wxClientDC dc(const_cast<CMFCButtonG*>(this));
    dc.SetFont(GetFont());
    const wxSize text = dc.GetMultiLineTextExtent(GetLabelText());
    // Only the unchecked picture is measured. Both should have the same size, or the text shifts
    // when the check changes.
    const wxSize picture = m_pictures[0].IsOk() ? m_pictures[0].GetLogicalSize() : FromDIP(wxSize(20, 20));
    const int pad = FromDIP(6);
    // With a pad of 6, a 20 by 20 picture and a text of 100 by 16, this gives 138 by 32.
    return wxSize(pad + picture.x + pad + text.x + pad, std::max(picture.y, text.y) + 2 * pad);
}

void CMFCButtonG::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    const wxRect rect = GetClientRect();
    // The parent's colour makes the idle button blend into the dialog.
    dc.SetBackground(wxBrush(GetParent()->GetBackgroundColour()));
    dc.Clear();
    if (m_bHover && IsEnabled()) {
        // A semi-flat button: its face shows only under the mouse.
        dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW)));
        dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT)));
        dc.DrawRoundedRectangle(rect, FromDIP(3));
    }
    const int pad = FromDIP(6);
    const wxBitmap& picture = m_pictures[m_bChecked ? 1 : 0];
    int x = pad;
    if (picture.IsOk()) {
        const wxSize size = picture.GetLogicalSize();
        if (IsEnabled())
            dc.DrawBitmap(picture, x, (rect.height - size.y) / 2, true);
        else
            dc.DrawBitmap(picture.ConvertToDisabled(), x, (rect.height - size.y) / 2, true);
        x += size.x + pad;
    }
    dc.SetFont(GetFont());
    dc.SetTextForeground(IsEnabled() ? GetForegroundColour()
                                     : wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT));
    const wxRect textRect(x, 0, rect.width - x - pad, rect.height);
    dc.DrawLabel(GetLabelText(), textRect, wxALIGN_LEFT | wxALIGN_CENTRE_VERTICAL);
    if (HasFocus())
        wxRendererNative::Get().DrawFocusRect(this, dc, wxRect(rect).Deflate(FromDIP(1)));
}

void CMFCButtonG::OnLeftUp(wxMouseEvent& event) {
    if (IsEnabled() && GetClientRect().Contains(event.GetPosition()) && m_onChoice)
        m_onChoice();
}

// The result decides the key's fate: OnKeyDown skips the event on false, so a disabled button, an
// unknown key or an arrow without a handler leaves the key to others.
bool CMFCButtonG::HandleKey(int keyCode) {
    if (!IsEnabled())
        return false;
    switch (keyCode) {
    case WXK_SPACE:
        SetChecked(true);
        if (m_onChoice)
            m_onChoice();
        return true;
    case WXK_LEFT:
    case WXK_UP:
        return m_onArrow && m_onArrow(false);
    case WXK_RIGHT:
    case WXK_DOWN:
        return m_onArrow && m_onArrow(true);
    default:
        return false;
    }
}

void CMFCButtonG::OnKeyDown(wxKeyEvent& event) {
    if (!HandleKey(event.GetKeyCode()))
        event.Skip();
}
