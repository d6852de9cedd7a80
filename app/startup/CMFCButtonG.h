#pragma once
// An option button of the start assistant: a picture that shows whether it is checked, and its
// text in the dialog's bold font. The buttons of one dialog form a group: the arrow keys move
// the check to the next usable button, Space takes the focused button's choice, a click too.

#include <functional>

#include <wx/bitmap.h>
#include <wx/control.h>

class CMFCButtonG : public wxControl {
public:
    CMFCButtonG(wxWindow* parent, wxWindowID id, const wxString& label);

    void SetPictures(const wxBitmap& unchecked, const wxBitmap& checked);
    bool IsChecked() const { return m_bChecked; }
    void SetChecked(bool checked);

    // The group's handlers: a choice taken (click or Space), and an arrow key (true: forward).
    void SetChoiceHandler(std::function<void()> handler) { m_onChoice = std::move(handler); }
    void SetArrowHandler(std::function<bool(bool forward)> handler) { m_onArrow = std::move(handler); }

    bool AcceptsFocus() const override { return IsEnabled() && IsShown(); }
    // What the keys do, callable as the key handler calls it; true when the key was used.
    bool HandleKey(int keyCode);

protected:
    wxSize DoGetBestClientSize() const override;

private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);

    wxBitmap m_pictures[2];
    bool m_bChecked = false;
    bool m_bHover = false;
    std::function<void()> m_onChoice;
    std::function<bool(bool)> m_onArrow;
};
