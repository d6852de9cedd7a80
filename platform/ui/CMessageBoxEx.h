#pragma once
// The program's own message box: white, sized to its text, with the system's icons and with
// button texts from the localisation file; always on top. Takes the usual message-box flags
// (MB_*) and ends with the usual button identifiers (ID*).

#include <array>
#include <vector>

#include <wx/dialog.h>

#include "platform/core/UserInterface.h"
#include "resources/texts/TextIds.h"

class wxButton;

// Where the parts of a message box go, in pixels of its client area.
struct MessageBoxLayout {
    wxSize client;
    wxRect text;
    // The buttons shown, left to right: their identifiers (IDOK ...) and left edges.
    std::vector<std::pair<int, int>> buttons;
    int buttonTop = 0;
};

class CMessageBoxEx : public wxDialog {
public:
    CMessageBoxEx(unsigned flags, const wxString& text, const wxString& caption, wxWindow* parent);
    ~CMessageBoxEx() override;

    // The identifiers of the buttons the flags show, in their row's order.
    static std::vector<int> ButtonsForFlags(unsigned flags);
    // The icon of the flags' icon bits; empty for none.
    static wxString IconForFlags(unsigned flags);
    // The layout for a text of textSize, the icon box (empty without an icon), the button size
    // and the margin.
    static MessageBoxLayout Layout(unsigned flags, const wxSize& textSize, const wxRect& iconBox,
                                   const wxSize& buttonSize, int margin);
    // What Esc and the close box answer: No on a box with No and without Cancel, else Cancel.
    static int EscapeResult(unsigned flags);

    // The button of an identifier (IDOK, IDYES, IDNO, IDCANCEL); null for any other.
    wxButton* GetButton(int id) const;
    const wxRect& GetTextRect() const { return m_rcText; }
    // The message as it is shown.
    const wxString& GetText() const { return m_strText; }
    bool HasIcon() const { return m_bmpIcon.IsOk(); }

private:
    void OnInitDialog();
    void OnPaint(wxPaintEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnKeyUp(wxKeyEvent& event);
    void OnButton(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);

    unsigned m_nFlags;
    wxString m_strText;
    wxString m_strCaption;
    // Localised text identifiers of OK, Yes, No, Cancel.
    std::array<int, 4> m_arrButtonTextIds{TextId::Ok, TextId::Yes, TextId::No, TextId::Cancel};
    wxFont* m_pFont = nullptr;
    wxRect m_rcText;
    wxBitmap m_bmpIcon;
    wxPoint m_ptIcon;
    std::array<wxButton*, 4> m_buttons{};
    // The key (Enter or Esc) pressed in this box whose release is awaited.
    int m_nPendingKey = 0;
};

// Shows a CMessageBoxEx modally with the flags plus topmost and foreground, and returns the
// button pressed. parent null takes DialogParent(); a parent that is not shown is none.
int ShowMessageBoxEx(unsigned flags, const wxString& text, const wxString& caption,
                     wxWindow* parent = nullptr);
