/*
 * Builds a modal message box from MB_* flags and ends it with an ID* result. The constructor
 * creates the window and runs OnInitDialog, which measures the text, creates the buttons and
 * places them by the pure calculation in Layout. Text and icon are not controls; OnPaint draws
 * them from the stored rectangle and point. Mouse clicks, released keys and the close box reach
 * EndModal by separate handlers, and Esc and the close box share EscapeResult.
 */
#include "platform/ui/CMessageBoxEx.h"

#include <algorithm>

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/dcbuffer.h>
#include <wx/dcclient.h>
#include <wx/settings.h>
#include <wx/tokenzr.h>

#include "platform/loc/Localization.h"
#include "platform/ui/DialogHelpers.h"
#include "platform/ui/Fonts.h"
#include "resources/texts/TextIds.h"

namespace {

// The template's places in dialog units.
const wxRect kIconPlaceholder(7, 3, 20, 20);
// In dialog units and a minimum: OnInitDialog enlarges it when a shown label needs more room.
const wxSize kButtonSize(57, 15);
// The slot order is shared with m_arrButtonTextIds and m_buttons; a change here must be made in
// the text identifiers too.
const int kButtonIds[4] = {IDOK, IDYES, IDNO, IDCANCEL};

int SlotOf(int id) {
    for (int slot = 0; slot < 4; ++slot)
        if (kButtonIds[slot] == id)
            return slot;
    return -1;
}

} // namespace

// Must name the same buttons as the switch in Layout, since the row's width is computed from this
// list. Types not handled here, such as MB_RETRYCANCEL, get a lone Cancel.
std::vector<int> CMessageBoxEx::ButtonsForFlags(unsigned flags) {
    switch (flags & MB_TYPEMASK) {
    case MB_OK:
        return {IDOK};
    case MB_OKCANCEL:
        return {IDOK, IDCANCEL};
    case MB_YESNOCANCEL:
        return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO:
        return {IDYES, IDNO};
    default:
        return {IDCANCEL};
    }
}

wxString CMessageBoxEx::IconForFlags(unsigned flags) {
    // The icon bits are one code, not separate flags: MB_ICONEXCLAMATION (0x30) contains the bits
    // of MB_ICONHAND (0x10) and MB_ICONQUESTION (0x20), so the masked value is compared whole.
    switch (flags & MB_ICONMASK) {
    case MB_ICONHAND:
    case MB_ICONMASK:
        return wxART_ERROR;
    case MB_ICONQUESTION:
        return wxART_QUESTION;
    case MB_ICONEXCLAMATION:
        return wxART_WARNING;
    case MB_ICONASTERISK:
        return wxART_INFORMATION;
    default:
        return wxString();
    }
}

int CMessageBoxEx::EscapeResult(unsigned flags) {
    // Callers that test for No alone would take a Cancel from a Yes/No box as Yes.
    return (flags & MB_TYPEMASK) == MB_YESNO ? IDNO : IDCANCEL;
}

// Example: MB_YESNO, text 200 x 40, no icon, buttons 90 x 25, margin 10. W = max(2 * 90 + 10, 200)
// + 20 = 220 and H = 40 + 10 + 25 + 20 = 95. The buttons start at y = 60 and end at 85, a margin
// above the bottom.
MessageBoxLayout CMessageBoxEx::Layout(unsigned flags, const wxSize& textSize, const wxRect& iconBox,
                                       const wxSize& buttonSize, int m) {
    MessageBoxLayout layout;
    const std::vector<int> buttons = ButtonsForFlags(flags);
    const int n = static_cast<int>(buttons.size());
    const int bw = buttonSize.x, bh = buttonSize.y;
    // wxRect's right and bottom are the last pixels inside it, hence the + 1 here and the - 1 in
    // the text's lower right corner.
    const int iconRight = iconBox.IsEmpty() ? 0 : iconBox.GetRight() + 1;
    const int iconBottom = iconBox.IsEmpty() ? 0 : iconBox.GetBottom() + 1;
    const int iconWidth = iconBox.IsEmpty() ? 0 : iconBox.width;
    const int iconHeight = iconBox.IsEmpty() ? 0 : iconBox.height;
    const int W = std::max(n * bw + (n - 1) * m, textSize.x + iconWidth) + 2 * m;
    const int H = std::max(std::max(textSize.y, iconHeight) + m, iconBottom) + bh + 2 * m;
    layout.client = wxSize(W, H);
    layout.text = wxRect(wxPoint(iconRight + m, m), wxPoint(W - m - 1, textSize.y + m - 1));
    layout.buttonTop = std::max(iconBottom, textSize.y + m) + m;
    // The row is centred on cx. In the example above cx = 110 and hm = 5, so Yes is at 15 and No
    // at 115, with 10 between them and 15 left at both sides.
    const int cx = W / 2, hb = bw / 2, hm = m / 2;
    switch (flags & MB_TYPEMASK) {
    case MB_OK:
        layout.buttons = {{IDOK, cx - hb}};
        break;
    case MB_OKCANCEL:
        layout.buttons = {{IDOK, cx - hm - bw}, {IDCANCEL, cx + hm}};
        break;
    case MB_YESNOCANCEL:
        layout.buttons = {{IDYES, cx - hb - bw - m}, {IDNO, cx - hb}, {IDCANCEL, cx + hb + m}};
        break;
    case MB_YESNO:
        layout.buttons = {{IDYES, cx - hm - bw}, {IDNO, cx + hm}};
        break;
    default:
        layout.buttons = {{IDCANCEL, cx - hb}};
        break;
    }
    return layout;
}

CMessageBoxEx::CMessageBoxEx(unsigned flags, const wxString& text, const wxString& caption, wxWindow* parent)
    : m_nFlags(flags), m_strText(text), m_strCaption(caption) {
    long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX;
    if (flags & (MB_TOPMOST | MB_SYSTEMMODAL | MB_SETFOREGROUND))
        style |= wxSTAY_ON_TOP;
    Create(parent, wxID_ANY, caption, wxDefaultPosition, wxDefaultSize, style);
    // Needs the window created above: it converts dialog units and makes child buttons.
    OnInitDialog();
}

CMessageBoxEx::~CMessageBoxEx() = default;

wxButton* CMessageBoxEx::GetButton(int id) const {
    int slot = SlotOf(id);
    return slot < 0 ? nullptr : m_buttons[static_cast<std::size_t>(slot)];
}

void CMessageBoxEx::OnInitDialog() {
    SetBackgroundColour(*wxWHITE);
    // wxAutoBufferedPaintDC in OnPaint requires this background style.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetDialogIcon(this);
    // The font comes before the measuring below, because dialog units depend on it.
    m_pFont = GetGlobalFont(0);
    if (m_pFont)
        SetFont(*m_pFont);
    // The margin keeps its apparent size on screens of any resolution.
    const int m = FromDIP(10);

    wxRect iconBox;
    const wxString art = IconForFlags(m_nFlags);
    if (!art.empty()) {
        iconBox = wxRect(ConvertDialogToPixels(kIconPlaceholder.GetTopLeft()),
                         ConvertDialogToPixels(kIconPlaceholder.GetSize()));
        const wxSize iconSize = FromDIP(wxSize(32, 32));
        m_bmpIcon = wxArtProvider::GetBitmapBundle(art, wxART_MESSAGE_BOX, wxSize(32, 32)).GetBitmapFor(this);
        if (!m_bmpIcon.IsOk())
            iconBox = wxRect();
        // The icon is drawn at the margin, not at the placeholder's corner, so the box is
        // stretched to the icon's far edge. With m = 10, a 32-pixel icon and a box starting at x =
        // 12, the width becomes at least 30 and the right edge 42.
        m_ptIcon = wxPoint(m, m);
        // A taller icon than the template's place keeps its own height.
        iconBox.width = std::max(iconBox.width, m + iconSize.x - iconBox.x);
        iconBox.height = std::max(iconBox.height, m + iconSize.y - iconBox.y);
    }

    wxClientDC dc(this);
    dc.SetFont(GetFont());
    wxCoord tw = 0, th = 0;
    dc.GetMultiLineTextExtent(m_strText, &tw, &th);

    const std::vector<int> shown = ButtonsForFlags(m_nFlags);
    wxSize buttonSize = ConvertDialogToPixels(kButtonSize);
    // Hidden buttons are created too, so that GetButton and the loops over m_buttons find no null
    // entry.
    for (int slot = 0; slot < 4; ++slot) {
        const int id = kButtonIds[slot];
        wxString label = LoadLocalizedString(m_arrButtonTextIds[static_cast<std::size_t>(slot)]);
        // A Cancel that stands alone is captioned Quit but still answers IDCANCEL.
        if (id == IDCANCEL && (m_nFlags & MB_TYPEMASK) != MB_OKCANCEL &&
            (m_nFlags & MB_TYPEMASK) != MB_YESNOCANCEL)
            label = LoadLocalizedString(TextId::Quit);
        auto* button = new wxButton(this, id, label);
        // Plain button text: some themes dim controls that sit directly on a window.
        button->SetForegroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT));
        button->Hide();
        // Key events do not propagate to the parent, and the focus is normally on a button, so the
        // dialog's own binding would miss the release.
        button->Bind(wxEVT_KEY_UP, &CMessageBoxEx::OnKeyUp, this);
        m_buttons[static_cast<std::size_t>(slot)] = button;
        // The shown buttons share one size, that of the largest label; hidden ones do not count.
        if (std::find(shown.begin(), shown.end(), id) != shown.end())
            buttonSize.IncTo(button->GetBestSize());
    }

    const MessageBoxLayout layout = Layout(m_nFlags, wxSize(tw, th), iconBox, buttonSize, m);
    m_rcText = layout.text;
    for (const auto& [id, x] : layout.buttons) {
        wxButton* button = GetButton(id);
        button->SetSize(x, layout.buttonTop, buttonSize.x, buttonSize.y);
        button->Show();
    }
    // The final size must be set before the box is centred.
    SetClientSize(layout.client);
    if (GetParent() && GetParent()->IsShown())
        CentreOnParent();
    else
        CentreOnScreen();
    // The first button shown in the order OK, Yes, No, Cancel has the focus.
    for (wxButton* button : m_buttons)
        if (button->IsShown()) {
            // The focus also decides what Enter answers, see OnKeyUp.
            button->SetFocus();
            break;
        }

    Bind(wxEVT_PAINT, &CMessageBoxEx::OnPaint, this);
    Bind(wxEVT_CHAR_HOOK, &CMessageBoxEx::OnCharHook, this);
    Bind(wxEVT_KEY_UP, &CMessageBoxEx::OnKeyUp, this);
    Bind(wxEVT_BUTTON, &CMessageBoxEx::OnButton, this);
    Bind(wxEVT_CLOSE_WINDOW, &CMessageBoxEx::OnClose, this);
}

void CMessageBoxEx::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetFont(GetFont());
    dc.SetTextForeground(*wxBLACK);
    // Each line centred on its own; "&" is shown as it is.
    int y = m_rcText.y;
    // Empty lines are kept as tokens, so blank lines in the message keep their height; they are
    // measured as a space below.
    wxStringTokenizer lines(m_strText, "\n", wxTOKEN_RET_EMPTY_ALL);
    const int lineHeight = dc.GetCharHeight();
    while (lines.HasMoreTokens()) {
        wxString line = lines.GetNextToken();
        line.Replace("\r", "");
        wxCoord w = 0, h = 0;
        dc.GetTextExtent(line.empty() ? wxString(" ") : line, &w, &h);
        if (line.empty())
            w = 0;
        dc.DrawText(line, m_rcText.x + (m_rcText.width - w) / 2, y);
        y += std::max(h, lineHeight);
    }
    if (m_bmpIcon.IsOk())
        dc.DrawBitmap(m_bmpIcon, m_ptIcon, true);
}

void CMessageBoxEx::OnCharHook(wxKeyEvent& event) {
    // Enter and Esc act when they are released, and only when they were pressed in this box:
    // a key still held from the window that opened the box does not answer it.
    const int key = event.GetKeyCode();
    if (key == WXK_RETURN || key == WXK_NUMPAD_ENTER || key == WXK_ESCAPE) {
        // Both Enter keys are stored as one code, and OnKeyUp maps them the same way before
        // comparing. Returning without Skip keeps the press itself from activating a button or
        // closing the dialog.
        m_nPendingKey = key == WXK_NUMPAD_ENTER ? WXK_RETURN : key;
        return;
    }
    event.Skip();
}

void CMessageBoxEx::OnKeyUp(wxKeyEvent& event) {
    int key = event.GetKeyCode();
    if (key == WXK_NUMPAD_ENTER)
        key = WXK_RETURN;
    if (key != m_nPendingKey || (key != WXK_RETURN && key != WXK_ESCAPE)) {
        event.Skip();
        return;
    }
    // Cleared before the box ends, so one press gives one answer.
    m_nPendingKey = 0;
    if (key == WXK_ESCAPE) {
        EndModal(EscapeResult(m_nFlags));
        return;
    }
    // Enter answers with the focused button. If none of the box's buttons has the focus, the box
    // stays open.
    wxWindow* focus = FindFocus();
    for (wxButton* button : m_buttons)
        if (button == focus && button->IsShown()) {
            EndModal(button->GetId());
            return;
        }
}

void CMessageBoxEx::OnButton(wxCommandEvent& event) {
    // Button events propagate up to the dialog, so this one handler serves the four slots; other
    // identifiers go on to wxDialog.
    if (SlotOf(event.GetId()) < 0) {
        event.Skip();
        return;
    }
    EndModal(event.GetId());
}

void CMessageBoxEx::OnClose(wxCloseEvent&) {
    // EndModal is valid only while ShowModal runs; a box shown otherwise is just hidden and its
    // owner still has to destroy it.
    if (IsModal())
        EndModal(EscapeResult(m_nFlags));
    else
        Hide();
}

// The added flags leave the button and icon bits alone. With a hidden parent dropped, the box is
// centred on the screen.
int ShowMessageBoxEx(unsigned flags, const wxString& text, const wxString& caption, wxWindow* parent) {
    parent = DialogParent(parent);
    if (parent && !parent->IsShown())
        parent = nullptr;
    CMessageBoxEx box(flags | MB_SYSTEMMODAL | MB_SETFOREGROUND | MB_TOPMOST, text, caption, parent);
    box.Raise();
    return box.ShowModal();
}
