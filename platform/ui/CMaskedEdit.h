#pragma once
// A text field with an input mask, such as the time fields "dd:dd": every position of the input
// template marked '_' takes one character allowed by the mask, the others are fixed; an empty
// position shows the default character.

#include <wx/textctrl.h>

class CMaskedEdit : public wxTextCtrl {
public:
    CMaskedEdit() = default;
    CMaskedEdit(wxWindow* parent, wxWindowID id, const wxString& value = wxString(),
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0);
    bool Create(wxWindow* parent, wxWindowID id, const wxString& value = wxString(),
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0);

    // inputTemplate: '_' for each input position and the fixed characters; mask: as long as the
    // template, at each input position the letter of what it takes (d a digit or blank, D a
    // digit, c a letter or blank, C a letter, a a letter, digit or blank, A a letter or digit,
    // * anything printable, + a sign or blank).
    void EnableMask(const wxString& mask, const wxString& inputTemplate, wxChar defaultChar);
    void DisableMask();
    // Only these characters may be typed (empty: all that the mask allows).
    void SetValidChars(const wxString& chars);
    // Sets the text through the mask: the characters are taken in order into the input
    // positions; fixed characters of the text that match the template are skipped.
    void SetMaskedValue(const wxString& text);

    // Whether c may stand at an input position of the mask letter.
    static bool IsAllowed(wxChar maskLetter, wxChar c);
    bool IsCharValid(int position, wxChar c) const;
    // The input position at or after position; -1 when there is none.
    int NextInputPosition(int position) const;
    int PreviousInputPosition(int position) const;

private:
    void OnChar(wxKeyEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnPaste(wxClipboardTextEvent& event);
    void PutChar(int position, wxChar c);

    wxString m_strMask;
    wxString m_strTemplate;
    wxChar m_chDefault = '_';
    wxString m_strValid;
};
